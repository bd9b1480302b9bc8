package com.zestmoor.ad;

public final class ADRewardVideoView {
  public static native void onRewardVideoSuccess();
  public static native void onRewardVideoClose();
  public static native void onRewardVideoCloseComplete();
}
