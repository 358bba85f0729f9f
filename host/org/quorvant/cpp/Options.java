package org.quorvant.cpp;

import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line. */
final class Options {
  private static final int SMALLEST = 16;
  private static final int LARGEST = 8192;

  private static final String USAGE = "usage: picture-match [--size WxH] [--verbose] [--help]";
  private static final String HELP =
      """

      Tap every box that shows the target picture. Escape goes back.

        --size WxH  play on the screen of another device, such as 540x960 (%d to %d pixels a side);
                    the default is the largest 3:4 that fits the display, up to 768x1024
        --verbose   show the debug log on standard error
        --help      show this text
      """;

  int width;
  int height;
  boolean verbose;

  /** Ends the program after --help, and with status 2 after a mistake. */
  static Options parseOrExit(String[] arguments) {
    Options options = new Options();
    for (int i = 0; i < arguments.length; i++) {
      if (arguments[i].equals("--help")) {
        System.out.println(USAGE);
        System.out.printf(HELP, SMALLEST, LARGEST);
        System.exit(0);
      } else if (arguments[i].equals("--verbose")) {
        options.verbose = true;
      } else if (!arguments[i].equals("--size") || ++i == arguments.length
          || !options.readSize(arguments[i])) {
        System.err.println(USAGE);
        System.exit(2);
      }
    }
    return options;
  }

  private boolean readSize(String text) {
    Matcher size = Pattern.compile("([0-9]{1,4})x([0-9]{1,4})").matcher(text);
    if (!size.matches()) {
      return false;
    }
    width = Integer.parseInt(size.group(1));
    height = Integer.parseInt(size.group(2));
    return Math.min(width, height) >= SMALLEST && Math.max(width, height) <= LARGEST;
  }
}
