package com.zestmoor.ad;

public final class ADOpenView {
  public static native void onOpenSuccess();
  public static native void onOpenFail();
  public static native void onOpenEnd();
}
