package org.quorvant.cpp;

public final class AppActivity {
  public static void showInterstitial() {
    System.err.print("I");
    throw new IllegalStateException();
  }

  public static void BackButtonClicked() {
    System.err.print("B");
    throw new IllegalStateException();
  }
}
