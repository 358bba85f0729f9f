package org.quorvant.cpp;

/** The desktop host: loads the game's library, runs its frame loop and answers its two calls. */
public final class AppActivity {
  /** The library reads this property while it loads. */
  private static final String VERBOSE = "picturematch.verbose";

  private static boolean finished;

  private AppActivity() {}

  public static void main(String[] arguments) {
    Options options = Options.parseOrExit(arguments);
    System.setProperty(VERBOSE, Boolean.toString(options.verbose));
    System.loadLibrary("picturematch");

    start(contextAttributes(), options.width, options.height);
    while (!finished) {
      if (!frame()) {
        break;
      }
    }
    stop();
  }

  /** The desktop has no advertisement to show. */
  public static void showInterstitial() {
    if (Boolean.getBoolean(VERBOSE)) {
      System.err.println("showInterstitial");
    }
  }

  public static void BackButtonClicked() {
    finished = true;
  }

  /** The bits of red, green, blue, alpha, depth and stencil that the game wants of its GL context. */
  private static native int[] contextAttributes();

  /** Starts the game on a screen of the given size, or of the default size if that is 0 x 0. */
  private static native void start(int[] contextAttributes, int width, int height);

  /** Runs the next frame when it is due. False once the user has asked to end the program. */
  private static native boolean frame();

  private static native void stop();
}
