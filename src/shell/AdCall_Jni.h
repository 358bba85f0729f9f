#pragma once

// The calls into the host activity. One that the host lacks is skipped.
class AdCall_Jni {
 public:
  static void showFullScreenAd();
  static void BackButtonClicked();
};
