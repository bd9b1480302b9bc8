package com.zestmoor.ad;

/** A host that lacks nearly every method, and gets the others wrong. */
public final class ADView {
  public static int getBannerWidth() { return 320; }
  public static String getLanguage() { return null; }
  public static void showBanner() { throw new UnsupportedOperationException("no banner today"); }
}
