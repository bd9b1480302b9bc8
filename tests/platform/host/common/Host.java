package com.zestmoor.ad;

import com.zestmoor.Game;
import java.io.PrintStream;
import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** A host app that plays a script, a command to a line, and prints what the game asks of it. */
public final class Host {
  private static final int WIDTH = 1210, HEIGHT = 680;
  private static final PrintStream out = new PrintStream(System.out, true, StandardCharsets.UTF_8);
  private static final List<String> calls = new ArrayList<>();
  private static final List<WeakReference<String>> exchanged = new ArrayList<>();

  public static void main(String[] arguments) throws Exception {
    for (String line : Files.readAllLines(Path.of(arguments[0]))) run(line.split("\t", -1));
    checkForLeaks();
  }

  static void called(String method) {
    calls.add(method);
    out.println("call " + method);
  }

  static void called(String method, String argument) {
    called(method);
    out.println("with " + argument);
    exchanged.add(new WeakReference<>(argument));
  }

  /** Checks while the game is still inside its native call, whose end would release forgotten references. */
  static String answer(String text) {
    checkForLeaks();
    String copy = new String(text);
    exchanged.add(new WeakReference<>(copy));
    return copy;
  }

  private static void checkForLeaks() {
    System.gc();
    if (exchanged.stream().anyMatch(string -> string.get() != null)) out.println("LEAK");
  }

  private static void run(String[] words) throws Exception {
    switch (words[0]) {
      case "start" -> start(words[1], words[2], words[3]);
      case "wait" -> play(Double.parseDouble(words[1]));
      case "tap" -> tap(words[1], words[2]);
      case "tapUntil" -> {
        for (int i = 0; i < 500 && !calls.contains(words[3]); ++i) {
          Thread.sleep(20);
          play(1);
          tap(words[1], words[2]);
        }
      }
      case "back" -> Game.back();
      case "away" -> {
        Game.setInBackground(true);
        Game.setInBackground(false);
      }
      case "report" -> Class.forName("com.zestmoor.ad." + words[1]).getMethod(words[2]).invoke(null);
      case "pixel" -> {
        int[] pixels = new int[WIDTH * HEIGHT];
        Game.frame(0, pixels);
        out.printf("%s %08x%n", words[3], pixels[Integer.parseInt(words[2]) * WIDTH + Integer.parseInt(words[1])]);
      }
      default -> throw new IllegalArgumentException(words[0]);
    }
  }

  private static void start(String resources, String saveFolder, String adServer) {
    try {
      Game.start(resources, saveFolder, adServer, WIDTH, HEIGHT);
    } catch (IllegalStateException refusal) {
      out.println("refused: " + refusal.getMessage());
    }
  }

  private static void play(double seconds) {
    for (long i = Math.round(seconds * 60); i > 0; --i) {
      if (Game.frame(1.0 / 60, null)) continue;
      out.println("quit");
      Game.stop();
      return;
    }
  }

  private static void tap(String x, String y) {
    for (int phase : new int[] {Game.TOUCH_DOWN, Game.TOUCH_UP}) {
      Game.touch(phase, 0, Float.parseFloat(x), Float.parseFloat(y));
      play(1.0 / 60);
    }
  }
}
