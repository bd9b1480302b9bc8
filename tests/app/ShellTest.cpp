/*
 * Plays the game from the logo onwards and checks the timing of scene switches and ads, the choice
 * of language and what survives a restart. Each test sets its options, launches, lets simulated
 * time pass and then reads the scene, the sound state and the count of calls made to the host. The
 * order matters, as options are set before the launch they are meant for. Where the host has to
 * report something, the test does so itself through runNativeCallback().
 */
#include "ads/NativeCallbacks.h"
#include "app/HomeView.h"
#include "app/LanguageViews.h"
#include "app/LogoView.h"
#include "engine/widgets/Label.h"
#include "services/LanguageManager.h"
#include "services/XinShouManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Shell : public GameTest {
 protected:
  // A test that needs another host overrides this in its body, before it launches.
  Shell() { options.host = HostKind::Silent; }
};

TEST_F(Shell, LogoLeavesAfterEightSecondsWithoutAWordFromTheHost) {
  launch();
  wait(3.5);
  // The label is no plain share of the eight seconds: 3.5 of 8 would be about 44%.
  EXPECT_EQ(view<LogoView>().ui<Label>("jindu").text(), "50%");
  wait(4);
  runNativeCallback("onOpenSuccess");  // Too late.
  // 3.5 + 4 + 0.45 = 7.95 s, just short of the limit. The next 0.1 s crosses it.
  wait(0.45);
  EXPECT_EQ(currentScene(), SCENE_LOGO);
  EXPECT_EQ(app().audio.music, "");
  wait(0.1);
  EXPECT_EQ(currentScene(), SCENE_HOME);
  EXPECT_EQ(hostCalls("showOpen"), 0);
  EXPECT_EQ(hostCalls("showBanner"), 1);
}

TEST_F(Shell, LogoWaitsForTheAppOpenAdToClose) {
  launch();
  wait(3);
  runNativeCallback("onOpenSuccess");
  runNativeCallback("onBannerSuccess");
  // Far beyond the eight seconds of the test above: once the ad has been reported ready, the logo
  // waits for "onOpenEnd" instead.
  wait(30);
  EXPECT_EQ(hostCalls("showOpen"), 1);
  EXPECT_EQ(currentScene(), SCENE_LOGO);
  EXPECT_FALSE(director().scene()->at("banner_bg").isVisible());
  runNativeCallback("onOpenEnd");
  wait(1);
  EXPECT_EQ(currentScene(), SCENE_HOME);
  EXPECT_TRUE(director().scene()->at("banner_bg").isVisible());
}

TEST_F(Shell, ASwitchTakesThreeSeconds) {
  launch();
  changeScene(SCENE_HOME);
  struct Moment {
    double wait;
    bool oldView, newView, loading;
  };
  constexpr double kFrame = 1.0 / 60;
  // Each pair of rows stops one frame short of a change and then steps over it. Added up, the old
  // view goes at 0.6 s, the new one comes at 1.3 s and the loading view leaves at 3 s.
  for (const Moment moment : {Moment{0.6 - kFrame, true, false, true},
                              {kFrame, false, false, true},
                              {0.7 - kFrame, false, false, true},
                              {kFrame, false, true, true},
                              {1.7 - kFrame, false, true, true},
                              {kFrame, false, true, false}}) {
    wait(moment.wait);
    SCOPED_TRACE(app().clock.secondsPlayed());
    EXPECT_EQ(findView<LogoView>() != nullptr, moment.oldView);
    EXPECT_EQ(findView<HomeView>() != nullptr, moment.newView);
    EXPECT_EQ(isLoading(), moment.loading);
  }
  EXPECT_EQ(app().audio.music, "sound/bg.mp3");
}

TEST_F(Shell, ASecondSwitchCancelsTheFirst) {
  launch();
  changeScene(SCENE_HOME);
  // Falls between the old view's leaving at 0.6 s and the first switch's new view, due at 1.3 s.
  wait(1.2);
  changeScene(SCENE_DITU);
  EXPECT_FALSE(waitUntil([] { return MainLayer::getInstance()->childCount() > 0; }, 5));
}

TEST_F(Shell, TheAppOpenAdReturnsAfterTwoMinutesAwayButNotOnTheLogo) {
  launch();
  // However long, an absence during the logo brings no ad. The count of 0 below covers this one as
  // well as the 119 s.
  app().away(500);
  goTo(SCENE_HOME);
  app().away(119);
  EXPECT_EQ(hostCalls("showOpenBack"), 0);
  app().away(120);
  EXPECT_EQ(hostCalls("showOpenBack"), 1);
}

TEST_F(Shell, InterstitialsComeFortySecondsApartAndEveryFifthIsFromTheSecondNetwork) {
  launchInto(SCENE_NONGCHANG);
  // With the 3 s of the switch this makes 36.9 s, still under forty.
  wait(33.9);
  goTo(SCENE_NONGCHANG);  // 36.9 s after the first.
  EXPECT_EQ(hostCalls("showAdmobInterstitial"), 1);
  for (int i = 0; i < 5; ++i) {
    // 37.1 s and the 3 s of the switch put the rounds 40.1 s apart, so each one brings an ad. They
    // are the second to the sixth: the round with i = 3 is the fifth ad and goes to the second
    // network, which leaves five of the six to the first.
    wait(37.1);
    goTo(SCENE_NONGCHANG);
    EXPECT_EQ(hostCalls("showChartBoostInterstitial"), i >= 3 ? 1 : 0);
  }
  EXPECT_EQ(hostCalls("showAdmobInterstitial"), 5);
}

TEST_F(Shell, WithAHostThatHasNoMethodsStartLeadsToTheRestaurant) {
  options.host = HostKind::Bare;
  launch();
  wait(13);
  EXPECT_EQ(view<HomeView>().ui<Sprite>("title").image(), "VX/KC/biaoti_e.png");
  EXPECT_EQ(director().scene()->at("banner_bg/@0").windowBox().width, 15);
  tap(view<HomeView>().ui("start"));
  // The second tap must be ignored, as the start sound is expected once.
  tap(view<HomeView>().ui("start"));
  wait(2);
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  EXPECT_EQ(timesPlayed("sound/kaichang/kaishi.mp3"), 1);
}

TEST_F(Shell, TheLanguageFollowsTheDeviceUntilOneIsPicked) {
  options.language = "zh-TW";
  launchInto(SCENE_HOME);
  EXPECT_EQ(view<HomeView>().ui<Sprite>("title").image(), "VX/KC/biaoti_c.png");
  const std::string chinese = translate("xinshou1");
  Node& bubble = view<LanguagePaoPaoView>().ui("paopao/#1");
  // A drag moves the bubble without counting as a tap, so no language list opens.
  drag(bubble, {600, 500});
  EXPECT_FALSE(findView<LanguageView>());
  tap(bubble);
  tap(view<LanguageView>().ui("language#10"));
  wait(3);
  EXPECT_FALSE(findView<LanguageView>());
  EXPECT_TRUE(view<LanguagePaoPaoView>().ui("paopao/#10").isShown());
  EXPECT_EQ(view<HomeView>().ui<Sprite>("title").image(), "VX/KC/biaoti_e.png");
  EXPECT_NE(translate("xinshou1"), chinese);
  EXPECT_EQ(hostCalls("showChartBoostInterstitial"), 1);
}

TEST_F(Shell, TheTutorialResumesAtItsLastCheckpointAndAValueOfTheWrongTypeIsAbsent) {
  earlierRun([this] {
    // Both presets have the wrong type and are read as absent. The text "47" gives way to 43, and
    // the number 0 does not mute the sound.
    options.presets = {{"caidan_xinshou", "47"}, {"sound_flag", 0}};
    launch();
    tutorial().setXinShouIndex(10);
    // 20 is no checkpoint, so the next run resumes at 10.
    tutorial().setXinShouIndex(20);
  });
  launch();
  goTo(SCENE_HOME);
  EXPECT_EQ(tutorial().getXinShouIndex(), 10);
  EXPECT_EQ(tutorial().getCaiDanXinShouIndex(), 43);
  EXPECT_EQ(app().audio.musicVolume, 1);
}

}  // namespace
}  // namespace game
