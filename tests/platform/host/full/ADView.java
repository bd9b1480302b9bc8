package com.zestmoor.ad;

/** A host with everything that the game may ask for on its way to a reward. */
public final class ADView {
  public static String getBannerWidth() { return Host.answer("320"); }
  public static String getBannerHeight() { return Host.answer("50"); }
  public static String getLanguage() { return Host.answer("de-AT"); }
  public static String getCountry() { return Host.answer("AT"); }

  public static void onOpenOther(String target) { Host.called("onOpenOther", target); }
  public static void showBanner() { Host.called("showBanner"); }
  public static void hideBanner() { Host.called("hideBanner"); }
  public static void showOpen() { Host.called("showOpen"); }
  public static void showOpenBack() { Host.called("showOpenBack"); }
  public static void showAdmobInterstitial() { Host.called("showAdmobInterstitial"); }
  public static void showChartBoostInterstitial() { Host.called("showChartBoostInterstitial"); }
  public static void addRewardVideo() { Host.called("addRewardVideo"); }
  public static void showRewardVideo() { Host.called("showRewardVideo"); }
  public static void onCommon() { Host.called("onCommon"); }
  public static void onYinSiZhengCe() { Host.called("onYinSiZhengCe"); }
}
