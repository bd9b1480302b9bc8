// Popups, dragging and the video gate, on small views inside the running game.
#include "ads/NativeCallbacks.h"
#include "ads/RewardVideoManager.h"
#include "ads/RewardVideoViews.h"
#include "framework/DropView.h"
#include "services/SoundManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// A popup whose one button counts its taps.
template <class Base = SUIView>
class Counter : public Base, public VideoRewarded {
 public:
  explicit Counter(int& count) : count_(count) {}
  // Counts into the same number as the button, so a video test can read rewards where a popup test
  // reads taps.
  void addShiPin() override { ++count_; }

 private:
  void onRun() override {
    this->loadPopup("rewardvideo/videofail.csb");
    this->addButton("ok", [this] { ++count_; });
  }

  // A reference to the test's own number, which must therefore outlive the popup.
  int& count_;
};

// Claims a touch only when it lands on the item, then passes moves and the release on to the drag
// that DropView runs.
class Shelf : public DropView {
 public:
  bool onTouchBegan(const Touch& touch) override {
    if (!getIsClickNode(item, touch.location)) return false;
    setDropNode(item);
    onDropBegin(touch, {.streak = true});
    return true;
  }
  void onTouchMoved(const Touch& touch) override { onDropMove(touch); }
  void onTouchEnded(const Touch& touch) override { onDropEnd(touch); }

  Node* item = nullptr;
  Node* shadow = nullptr;

 private:
  void onRun() override {
    // Nothing hands this node to the drag, which has only its name and its place in the tree to go
    // by, yet the drag test expects it to hide and return with the item.
    shadow = addChild(create<Node>());
    shadow->setName("yingzi");
    item = addChild(create<Sprite>("duigou.png"));
    item->setPosition({100, 500});
  }
};

class Views : public GameTest {
 protected:
  Views() {
    options.host = HostKind::Silent;
    launchInto(SCENE_DITU);
  }

  template <class Base = SUIView>
  static Counter<Base>& open(int& count, Node& host = *UiLayer::getInstance()) {
    return *host.addChild(create<Counter<Base>>(count));
  }
  static Shelf& addShelf() { return *MainLayer::getInstance()->addChild(create<Shelf>()); }
};

// The index into taps is the rank on the ladder: 0 for the ad popup, 1 for the later popup, 2 for
// the earlier one and 3 for the plain view. The plain view is opened last and still comes last, so
// the order of opening alone does not decide.
TEST_F(Views, TheTouchLadderRunsFromAdPopupsOverADragAndLaterPopupsToPlainViews) {
  std::array<int, 4> taps{};
  const Shelf& shelf = addShelf();
  // Finger 1 holds the item until up(1), so the taps in between come from another finger.
  down(*shelf.item, 1);
  Node& ad = open<SUIADView>(taps[0], *MainLayer::getInstance());
  Node& earlier = open(taps[2], *XinShouLayer::getInstance());
  Node& later = open(taps[1]);
  // The four views load the same layout, so one spot hits the button of whichever view is next in
  // line.
  const Spot button = open<BaseView>(taps[3], *EffectLayer::getInstance()).ui("ok");
  tap(button);
  EXPECT_EQ(taps, (std::array{1, 0, 0, 0}));
  ad.removeFromParent();
  tap(button);
  EXPECT_EQ(taps, (std::array{1, 0, 0, 0})) << "a second finger got past the drag";
  up(1);
  wait(0.3);
  tap(button);
  later.removeFromParent();
  tap(button);
  // The first tap went to the later popup and, once that was removed, the second went to the
  // earlier one.
  EXPECT_EQ(taps, (std::array{1, 1, 1, 0}));
  earlier.removeFromParent();
  tap(button);
  EXPECT_EQ(taps[3], 1);
}

TEST_F(Views, TwoFingersOnOneButtonActOnceAndNothingBelowGetsTheSecond) {
  int taps = 0;
  int tapsBelow = 0;
  // Opened first and so lying underneath, where it would count a second press that leaked through.
  open(tapsBelow);
  const Spot button = open(taps).ui("ok");
  down(button, 0);
  down(button, 1);
  up(0);
  up(1);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(tapsBelow, 0);
}

TEST_F(Views, APopupThatIsClosedTwiceCallsBackOnceAndTakesNoTouchMeanwhile) {
  int taps = 0;
  int closes = 0;
  // Weak, so that the last check can see that the popup was freed.
  const Weak<BaseView> popup = &open(taps);
  // The second call arrives while the popup is still closing. If both callbacks were kept, closes
  // would reach 2.
  for (int i = 0; i < 2; ++i) popup->close([&] { ++closes; });
  tap(popup->ui("ok"));
  wait(1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(timesPlayed("caidantui.mp3"), 1);
  EXPECT_EQ(popup, nullptr);
}

TEST_F(Views, HoweverADragIsDisturbedItsSourceComesBackAndNoCopyStays) {
  // The first entry does nothing and serves as the undisturbed drag for comparison.
  const std::function<void(Shelf&)> disturbances[] = {
      [](Shelf&) {},
      [](Shelf&) { EffectLayer::getInstance()->removeAllChildren(); },
      [](Shelf& shelf) { shelf.setDropNode(nullptr); },
      [](Shelf& shelf) { shelf.clearEvent(true); },
      [](Shelf& shelf) { shelf.removeFromParent(); },
  };
  for (const auto& disturb : disturbances) {
    // Each disturbance strikes once with the finger still down and once after the release, while
    // the item is on its way back.
    for (const bool whileFlyingBack : {false, true}) {
      // This reference keeps the shelf alive when a disturbance removes it, so its nodes can still
      // be examined.
      const Ref<Shelf> shelf = &addShelf();
      down(*shelf->item);
      glide({400, 400});
      EXPECT_FALSE(shelf->item->isVisible() || shelf->shadow->isVisible());
      if (whileFlyingBack) up();
      disturb(*shelf);
      glide({500, 400});
      up();
      wait(0.4);
      EXPECT_TRUE(shelf->item->isVisible() && shelf->shadow->isVisible());
      EXPECT_EQ(EffectLayer::getInstance()->childCount(), 0);
      shelf->removeFromParent();
    }
  }
}

TEST_F(Views, OneVideoGivesOneRewardAndOnlyToAViewThatIsStillThere) {
  int rewards = 0;
  const Weak<Node> asker = &open(rewards);
  const auto showVideo = [&] {
    // Makes a video ready. Without this callback the request ends in the fail popup, as the next
    // test shows.
    runNativeCallback("onRewardVideoSuccess");
    RewardVideoManager::getInstance()->requestVideo(*asker);
  };
  showVideo();
  EXPECT_EQ(app().audio.musicVolume, 0);
  // Three completions arrive for one video, and the two repeats must add nothing.
  for (int i = 0; i < 3; ++i) {
    runNativeCallback("onRewardVideoCloseComplete");
    wait(0.15);
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(app().audio.musicVolume, 1);
  EXPECT_FALSE(findView<RewardVideoLoadingView>());

  showVideo();
  // The asker goes after the request but before the completion, so the reward has nobody to reach
  // and the count stays at 1.
  asker->removeFromParent();
  frame();
  runNativeCallback("onRewardVideoCloseComplete");
  wait(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(Views, WithNoVideoReadyTheGateSaysSoAndAsksForOne) {
  int rewards = 0;
  RewardVideoManager::getInstance()->requestVideo(open(rewards));
  runNativeCallback("onRewardVideoCloseComplete");
  tap(view<RewardVideoFailView>().ui("ok"));
  wait(1);
  EXPECT_FALSE(findView<RewardVideoFailView>());
  EXPECT_EQ(hostCalls("addRewardVideo"), 1);
  EXPECT_EQ(rewards, 0);
}

TEST_F(Views, ASceneSwitchStopsLoopsAndMovementSoundsShareOneQuietTime) {
  sounds().playLoopEffect("daoshui.mp3");
  sounds().playTimeEffect("qie.mp3");
  // After 1.9 seconds the quiet time begun by the first sound still silences a different one. Once
  // the scene has switched, the first sound may play again.
  wait(1.9);
  sounds().playTimeEffect("daotang.mp3");
  goTo(SCENE_DITU);
  sounds().playTimeEffect("qie.mp3");
  EXPECT_EQ(timesPlayed("daotang.mp3"), 0);
  EXPECT_EQ(timesPlayed("qie.mp3"), 2);
  EXPECT_THAT(app().audio.looping, testing::IsEmpty());
}

}  // namespace
}  // namespace game
