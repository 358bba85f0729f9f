#include "shell/AdCall_Jni.h"

#include "engine/Java.h"

namespace {

void callActivity(const char* name) {
  const auto method = engine::java::findStaticMethod("org/quorvant/cpp/AppActivity", name, "()V");
  if (!method) return;
  method->env->CallStaticVoidMethod(method->owner.get(), method->id);
  method->env->ExceptionClear();  // One left pending would spoil the next call into Java.
}

}  // namespace

void AdCall_Jni::showFullScreenAd() {
  callActivity("showInterstitial");
}

void AdCall_Jni::BackButtonClicked() {
  callActivity("BackButtonClicked");
}
