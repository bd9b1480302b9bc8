package com.zestmoor.ad;

public final class ADBannerView {
  public static native void onBannerSuccess();
}
