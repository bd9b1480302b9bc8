package com.zestmoor;

/** The game in libzestmoor.so. It runs once to a process, and every call must come from the same thread. */
public final class Game {
  public static final int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;

  static {
    System.loadLibrary("zestmoor");
  }

  private Game() {}

  /**
   * Launches the game in a window of that many pixels.
   *
   * @param adServer HOST:PORT, "" for none, or null for the one the library was built with
   * @throws IllegalStateException when the game cannot start, as from any other call that fails
   */
  public static native void start(String resources, String saveFolder, String adServer, int width, int height);

  /**
   * Plays one frame that stands for so many seconds; call it sixty times a second.
   *
   * @param pixels receives the picture as ARGB, row by row from the top; null draws nothing
   * @return false once the player has quit
   */
  public static native boolean frame(double seconds, int[] pixels);

  /** A finger's event, in pixels from the top left corner. */
  public static native void touch(int phase, int finger, float x, float y);

  public static native void back();

  public static native void setInBackground(boolean background);

  /** Saves, falls silent and abandons its requests. Later calls do nothing. */
  public static native void stop();
}
