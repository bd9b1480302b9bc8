// The farm and the ranch, played by touch. What they share is tested on both.
#include "engine/widgets/Label.h"
#include "management/economy/GouMaiBuGouView.h"
#include "management/farm/NongChangView.h"
#include "management/hud/ZhuUiView.h"
#include "management/land/CareToolView.h"
#include "management/land/JiaSuView.h"
#include "management/land/LandShopView.h"
#include "management/land/ShengJiXinXiView.h"
#include "management/progress/DengJiBuZuView.h"
#include "management/ranch/MuChangCareViews.h"
#include "robot/Monkey.h"
#include "services/XinShouManager.h"
#include "services/XinShouQuanView.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Holds what differs between the farm and the ranch, so that one test body can run on both. A new
// field must be filled in for kFarm and kRanch in the same order, as both are initialised by
// position.
struct Place {
  CURRENTSCENE scene;
  std::string name;  ///< Also the prefix of its keys.
  std::string kindKey;
  std::string grounds;
  std::string shopIcons;
  int starterKind;  ///< What a new player can buy, and its price.
  int starterPrice;
  std::string starterStock;
  int speedUpPrice;
  std::string improvements;  ///< The achievement's key.
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Place& place, std::ostream* out) {
  *out << place.name;
}

const Place kFarm{SCENE_NONGCHANG, "nongchang", "_zhongzi", "tian", "cai", 3, 30, "cailiao3_num", 50, "chengjiu5_num1"};
const Place kRanch{SCENE_MUCHANG, "muchang", "_dongwu", "di", "dongwu", 5, 50, "cailiao10_num", 150, "chengjiu6_num1"};

class LandTest : public GameTest {
 protected:
  explicit LandTest(Place where) : place(std::move(where)) {}

  // For the farm, key(1, "_dengji") gives "nongchang1_dengji".
  std::string key(int id, const std::string& suffix) const { return place.name + std::to_string(id) + suffix; }
  int kindIn(int id) const { return saved(key(id, place.kindKey)); }
  // The stored value is the wall-clock second at which growth began, so age is wallClock() -
  // since(id), and a reward of ten seconds shows as a value lower by ten.
  int since(int id) const { return saved(key(id, place.kindKey + "_time")); }
  // The fallback of 1000 is what a player has before any gold has been saved, and the sums in the
  // tests below start from it.
  static int gold() { return saved("jinbi", 1000); }
  static Node& node(const std::string& path) { return view<LandView>().ui(path); }
  static int secondsShown(int id) { return std::stoi(view<LandView>().ui<Label>(marker(id) + "/num").text()); }
  static std::string marker(int id) { return "jindu/#" + std::to_string(id); }
  static bool isRipe(int id) { return view<LandView>().manager().land(id).isShouHuo; }
  static bool isRingShowing() { return findView<XinShouQuanView>() != nullptr; }

  void enter(const Store::Values& presets = {}) { launchInto(place.scene, presets); }

  /// Stores an open plot or pen in which something has grown for `seconds` at launch.
  void preset(int id, int kind, int seconds = 0) {
    options.presets[key(id, "_open")] = true;
    options.presets[key(id, place.kindKey)] = kind;
    // Negative seconds put the start in the future: -1000 with a growing time of 60 leaves 1060
    // seconds to go. This changes the launch options, so it must come before enter().
    options.presets[key(id, place.kindKey + "_time")] = static_cast<int>(options.clock) - seconds;
  }

  /// Moves the wall clock so that the plot or pen has grown for `seconds`.
  void setAge(int id, int seconds) { app().clock.jump(since(id) + seconds - wallClock()); }

  /// Taps, and lets popups open and close. A gift box that is in the way may pass first.
  static void press(const Node& target) {
    // The box drifts across the scene and would take the tap meant for the target, so the tap
    // waits until it has moved on.
    waitUntil([&target] { return !BaseView::getIsClickNode(view<LandView>().child("liwuhe"), Spot(target)); });
    tap(target);
    wait(0.6);
  }

  // Goes from the ground to the shop and on to the confirmation. The result is not checked here,
  // so callers look at the gold or the kind. The ground must be open and empty, or no shop appears
  // and the second press has no view to act on.
  void buy(int id, int kind) const {
    press(node(place.grounds + "/#" + std::to_string(id)));
    press(view<LandShopView>().ui(place.shopIcons + "/#" + std::to_string(kind)));
    press(view<GouMaiView>().ui("queding"));
  }

  /// Taps the first speed-up button so that the finger lifts with exactly that many seconds left.
  void tapSpeedUp(int secondsLeft) {
    down(node("jindu/#1/jishi"));
    // Waiting for the clock to tick leaves almost a full second before the next tick. Without it
    // the count could drop by one between setAge() and up(), and the tests at 10 and 11 seconds
    // would be unreliable.
    waitUntil([second = wallClock()] { return wallClock() != second; });
    // Assumes the first level's growing time of 60 seconds: with 11 left, the age is set to 49.
    setAge(1, 60 - secondsLeft);
    up();
  }

  /// Puts up one particular care request, which chance would take minutes to bring, and taps it.
  static void answer(int id, const std::string& care) {
    Node& bubble = node("shijian/#" + std::to_string(id));
    bubble.setVisible(true);
    // Exactly one icon may be visible, as in a request that came by chance, so the others are
    // hidden here.
    for (Node* icon : bubble.children()) icon->setVisible(icon->name() == care);
    press(bubble);
  }

  /// One drag of the tool that brings its working point over each of the targets.
  static void work(const std::string& tool, Vec2 tip, const std::vector<Node*>& targets) {
    auto& careGame = view<CareToolView>();
    down(careGame.ui(tool));
    wait(0.5);
    // With the tool at the origin, dropTip() gives the distance from the finger to the working
    // point. Subtracting it from a target puts that point on the target, not the finger.
    const Vec2 offset = careGame.dropTip({}, tip);
    for (const Node* target : targets) move(Spot(*target) - offset);
    up();
    wait(0.6);
  }

  /// Plays a tool game in two drags, and expects the reward only after the second.
  void winToolGame(const std::string& tool, Vec2 tip, const std::string& container) {
    const int planted = since(1);
    const int before = gold();
    // The list is a copy, so taking off the last target does not touch the container. It must not
    // be empty, because back() would then be undefined.
    std::vector<Node*> targets = view<CareToolView>().ui(container).children();
    Node* last = targets.back();
    targets.pop_back();
    work(tool, tip, targets);
    // With one target left nothing may be paid yet. The second drag then touches just that one,
    // which shows that progress outlives lifting the finger.
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(since(1), planted);
    work(tool, tip, {last});
    EXPECT_EQ(gold(), before + 20);
    // Moving the start ten seconds back is how a care action shortens the wait.
    EXPECT_EQ(since(1), planted - 10);
    EXPECT_EQ(findView<CareToolView>(), nullptr);
    EXPECT_TRUE(app().audio.looping.empty());
  }

  Place place;
};

class Farm : public LandTest {
 protected:
  Farm() : LandTest(kFarm) {}
  static std::string cropPicture(int id) {
    return view<LandView>().ui<Sprite>("cai/#" + std::to_string(id) + "/@0").image();
  }
};

class Ranch : public LandTest {
 protected:
  Ranch() : LandTest(kRanch) {}

  static void crank(int turns) {
    const Vec2 middle = Spot(view<MuChangHuanShuiView>().ui("kuang/yaogan"));
    down(middle);
    // The finger jumps from side to side, first to the left and then to the right, and each jump
    // counts as one turn. The water test relies on this when it tells 49 turns from 50.
    for (int i = 0; i < turns; ++i) move(middle + Vec2{i % 2 ? 20.f : -20.f, 0});
    up();
    wait(0.6);
  }
};

class Twins : public LandTest, public testing::WithParamInterface<Place> {
 protected:
  Twins() : LandTest(GetParam()) {}
};

// The lambda names the two runs after the place, where GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Land, Twins, testing::Values(kFarm, kRanch), [](const auto& info) { return info.param.name; });

TEST_P(Twins, BuyGrowAndHarvestOnceDespiteADoubleTap) {
  // Exactly the price, so the purchase must be allowed at equality and must leave nothing.
  enter({{"jinbi", place.starterPrice}});
  buy(1, place.starterKind);
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(kindIn(1), place.starterKind);
  EXPECT_EQ(saved(place.scene == SCENE_NONGCHANG ? "chengjiu2_num1" : "chengjiu3_num1"), 1);
  press(node(place.grounds + "/#1"));
  EXPECT_EQ(findView<LandShopView>(), nullptr);

  ASSERT_TRUE(waitUntil([] { return isRipe(1); }, 63));
  // Ripe means that more than 60 seconds have passed: at 60 the wait goes on, at 61 it is over.
  EXPECT_EQ(wallClock() - since(1), 61);
  tap(node("jindu/#1/shouhuo"));
  // Comes before the harvest has played out, when a second one could still slip through.
  tap(node("jindu/#1/shouhuo"));
  wait(2);
  // One harvest brings 10, so 20 is the starting stock of 10 and a single harvest.
  EXPECT_EQ(saved(place.starterStock), 20);
  EXPECT_EQ(saved("cailiao1_num"), 20);  // What an empty plot would yield, and an empty pen.
  EXPECT_EQ(saved("cailiao9_num"), 0);
  EXPECT_EQ(kindIn(1), 0);
  EXPECT_FALSE(node(marker(1)).isVisible());
}

TEST_P(Twins, GrowthGoesOnAcrossARestartAndWaitsForAClockSetBack) {
  earlierRun([this] {
    enter();
    buy(1, place.starterKind);
  });
  options.clock += 40;
  enter();
  EXPECT_NEAR(secondsShown(1), 22, 2);
  app().clock.jump(-400'000'000);
  wait(1);
  // A start that lies in the future must lengthen the countdown, not make the crop ripe or turn
  // the number negative.
  EXPECT_GT(secondsShown(1), 400'000'000);
  EXPECT_FALSE(node("jindu/#1/shouhuo").isShown());
  // Both jumps together come to 30 seconds forward. Added to the 40 from the restart, that takes
  // the age past 60.
  app().clock.jump(400'000'030);
  wait(1);
  EXPECT_TRUE(node("jindu/#1/shouhuo").isShown());
}

TEST_P(Twins, SpeedUpIsOfferedWithElevenSecondsLeftButNotTen) {
  preset(1, place.starterKind);
  enter();
  tapSpeedUp(10);
  EXPECT_EQ(findView<JiaSuView>(), nullptr);
  tapSpeedUp(11);
  // Opened with 11 seconds left, the popup is still up at 1.1 and has gone by itself soon after,
  // without taking any gold.
  wait(9.9);
  EXPECT_FALSE(view<JiaSuView>().isClosing());
  wait(0.7);
  EXPECT_EQ(findView<JiaSuView>(), nullptr);
  EXPECT_EQ(gold(), 1000);
}

TEST_P(Twins, SpeedUpPaidAsItsPopupClosesItselfIsChargedOnlyIfGiven) {
  preset(1, place.starterKind);
  preset(2, place.starterKind, -1000);  // A late tap falls through to here.
  enter();
  int bought = 0;
  // Six taps, one frame apart, fall around the moment at which the popup closes itself.
  for (int framesLate = -3; framesLate <= 2; ++framesLate) {
    SCOPED_TRACE(framesLate);
    // Starts the growth anew for each try. A purchase has moved the start back, and without this
    // the next try would begin with a ripe plot.
    setAge(1, 0);
    wait(1);
    const int planted = since(1);
    const int before = gold();
    tapSpeedUp(14);
    // Opened with 14 seconds left, the popup closes at about one, which is 13 seconds later. The
    // tries run from four frames before that point to one frame after it.
    wait(13 + (framesLate - 1) / 60.0);
    tap(view<JiaSuView>().ui("queding"));
    wait(1);
    // The saved start tells whether the speed-up was given, and the gold must agree with it: both
    // change or neither does.
    const bool given = since(1) != planted;
    bought += given;
    EXPECT_EQ(since(1), planted - (given ? 60 : 0));
    EXPECT_EQ(gold(), before - (given ? place.speedUpPrice : 0));
    EXPECT_EQ(findView<JiaSuView>(), nullptr);
  }
  // At least one tap must succeed and one must come too late, or the six tries missed the closing
  // moment and proved nothing. Five purchases cost 750 on the ranch, so the 1000 gold cannot run
  // out first.
  EXPECT_GT(bought, 0);
  EXPECT_LT(bought, 6);
}

TEST_P(Twins, UnlockingTakesTheLevelAndThePrice) {
  enter({{"dengji", 2}, {"jinbi", 600}});
  // At level 2 the third ground can be bought and the fourth cannot, so the two signs lead to
  // different popups.
  EXPECT_TRUE(saved<bool>(key(3, "_open_effect")));
  EXPECT_FALSE(saved<bool>(key(4, "_open_effect")));
  press(node("jiesuo/#4"));
  EXPECT_EQ(findView<GouMaiView>(), nullptr);
  press(view<DengJiBuZuView>().ui("queding"));

  press(node("jiesuo/#3"));
  press(view<GouMaiView>().ui("queding"));
  EXPECT_TRUE(saved<bool>(key(3, "_open")));
  EXPECT_FALSE(node("jiesuo/#3").isVisible());
  EXPECT_EQ(saved(place.improvements), 1);

  press(node("jiesuo/#2"));
  press(view<GouMaiView>().ui("queding"));
  EXPECT_NE(findView<GouMaiBuGouView>(), nullptr);
  EXPECT_FALSE(saved<bool>(key(2, "_open")));
  // The third ground took 500 of the 600. The refused purchase of the second must leave the
  // remaining 100 alone.
  EXPECT_EQ(gold(), 100);
}

TEST_P(Twins, UpgradesShortenWhatIsGrowingUpToLevelThree) {
  preset(1, place.starterKind, 40);
  options.presets[key(2, "_open")] = true;
  // Enough for both upgrades, 400 and 800, with 100 left over, which is too little for the second
  // ground's upgrade.
  enter({{"jinbi", 1300}});
  press(hud().button("shengji"));
  EXPECT_FALSE(node(marker(1)).isShown());
  // Each row holds the present growing time, the next one and the price.
  for (const auto& offer : {std::vector<std::string>{"60", "40", "400"}, {"40", "20", "800"}}) {
    press(node("shengji/#1"));
    const auto& popup = view<ShengJiXinXiView>();
    const auto text = [&popup](const char* path) { return popup.ui<Label>(path).text(); };
    EXPECT_EQ((std::vector{text("shijian1"), text("shijian2"), text("queding/num")}), offer);
    press(popup.ui("queding"));
  }
  EXPECT_EQ(saved(key(1, "_dengji")), 3);
  // The growth began 40 seconds before launch, so it is finished as soon as the time falls to 20,
  // with no further waiting.
  EXPECT_TRUE(isRipe(1));
  press(node("shengji/#1"));
  EXPECT_EQ(findView<ShengJiXinXiView>(), nullptr);

  press(node("shengji/#2"));
  auto& button = view<ShengJiXinXiView>().ui<Sprite>("queding");
  EXPECT_TRUE(button.image().ends_with("jbanniuhui.png"));
  // The grey button still takes a tap, but leads to the notice about missing gold and leaves the
  // level as it was.
  press(button);
  EXPECT_NE(findView<GouMaiBuGouView>(), nullptr);
  EXPECT_EQ(saved(key(2, "_dengji")), 1);
  EXPECT_EQ(gold(), 100);
}

TEST_P(Twins, CareIsAskedForTwiceAtMostAndNotNearTheEnd) {
  // The first has 5060 seconds to go, far more than the 1800 waited below, so nothing but the
  // limit can stop its requests. The second has 12 left and must get none.
  preset(1, place.starterKind, -5000);
  preset(2, place.starterKind, 48);
  enter();
  ASSERT_TRUE(waitUntil([] { return node("shijian/#1").isVisible(); }, 900));
  EXPECT_EQ(std::ranges::count_if(node("shijian/#1").children(), &Node::isVisible), 1);
  wait(900);
  EXPECT_EQ(saved(key(1, "_shijian")), 2);
  EXPECT_EQ(saved(key(2, "_shijian")), 0);
  // Once the crop is ripe, a request that is still open must disappear.
  setAge(1, 61);
  wait(1);
  EXPECT_FALSE(node("shijian/#1").isVisible());
}

TEST_P(Twins, AHarvestInTheLastSecondLeavesNoCareRequestBehind) {
  preset(1, place.starterKind);
  enter();
  setAge(1, 58);
  ASSERT_TRUE(waitUntil([] { return node("jindu/#1/shouhuo").isShown(); }));
  // Put up by hand, because a request that arrives just as the crop ripens would come only rarely
  // by chance.
  node("shijian/#1").setVisible(true);
  press(node("jindu/#1/shouhuo"));
  EXPECT_EQ(kindIn(1), 0);
  EXPECT_FALSE(node("shijian/#1").isVisible());
}

TEST_P(Twins, TheGiftBoxCrossesOrIsCaught) {
  enter();
  // Looks the box up afresh at each call, since it leaves the scene when it has crossed or been
  // caught and a kept pointer would dangle.
  const auto box = [] { return view<LandView>().child("liwuhe"); };
  wait(13);
  EXPECT_EQ(box(), nullptr);
  ASSERT_TRUE(waitUntil(box, 10));
  // The crossing takes about twelve seconds, and the box's looping sound must end along with it.
  wait(12.1);
  EXPECT_EQ(box(), nullptr);
  EXPECT_TRUE(app().audio.looping.empty());

  ASSERT_TRUE(waitUntil(box, 25));
  wait(4.5);  // Over a lock sign, which must not react.
  tap(*box());
  EXPECT_EQ(box(), nullptr);
  // The box gives 30, 60 or 100 on top of the 1000. The message prints the sum, as a plain
  // condition would not show it.
  EXPECT_TRUE(gold() == 1030 || gold() == 1060 || gold() == 1100) << gold();
  EXPECT_TRUE(app().audio.looping.empty());
  EXPECT_EQ(findView<SUIView>(), nullptr);
  // Catching one box must not stop the next from coming.
  EXPECT_TRUE(waitUntil(box, 25));
}

TEST_P(Twins, TheFirstPurchaseBringsALessonThatAnyTouchEnds) {
  const bool onFarm = place.scene == SCENE_NONGCHANG;
  const std::string lesson = onFarm ? "zhongzhi_xinshou" : "muchang_xinshou";
  const int ahead = onFarm ? 40 : 48;
  enter({{lesson, ahead}});
  buy(1, place.starterKind);
  EXPECT_TRUE(isRingShowing());
  // The first purchase moves the lesson's counter on by two and saves it: from 40 to 42 on the
  // farm, from 48 to 50 on the ranch.
  EXPECT_EQ(saved(lesson), ahead + 2);
  EXPECT_TRUE(node(onFarm ? "shijian/#1/chong" : "jindu/#1/jishi").isShown());
  for (const Node* bubble : view<XinShouQuanView>().layout().children()) {
    // Window y grows upwards, so a box that starts below zero is cut off at the lower edge.
    EXPECT_FALSE(bubble->isVisible() && bubble->windowBox().y < 0) << bubble->name() << " hangs below the window";
  }
  tap({605, 40});
  EXPECT_FALSE(isRingShowing());
  EXPECT_EQ(onFarm ? tutorial().getZhongZhiXinShouIndex() : tutorial().getMuChangXinShouIndex(), ahead + 2);
}

TEST_P(Twins, SurvivesTenMinutesOfMonkey) {
  // Both counters stand just before the lesson of the first purchase, so the random touches have
  // to get through that as well.
  enter({{"dengji", 5}, {"jinbi", 60'000}, {"zhongzhi_xinshou", 40}, {"muchang_xinshou", 48}});
  // These buttons lead out of the scene and would waste the minute elsewhere.
  const MonkeyOptions stayHere{
      .pressesBack = false,
      .avoids = {"canting", "muchang", "nongchang", "cangku_muchang", "cangku_nongchang", "caidan"}};
  for (unsigned minute = 0; minute < 10; ++minute) {
    playMonkey(minute, 60, stayHere);
    // The monkey may still have got out in another way, and the next minute has to start in the
    // right place.
    if (currentScene() != place.scene) goTo(place.scene);
  }
  EXPECT_GE(gold(), 0);
  // Shows that the monkey really unlocked or upgraded something. Without it, a run that touched
  // nothing useful would pass.
  EXPECT_GT(saved(place.improvements), 0);
  for (int id = 1; id <= 6; ++id) EXPECT_LE(saved(key(id, "_dengji")), 3);
}

TEST_F(Farm, EveryCropIsOfferedFromItsLevelGrowsInThreeStagesAndYieldsItsIngredient) {
  struct Crop {
    int price, level, ingredient;
  };
  // The position in the table is the kind, counted from 1. The ingredient follows no formula: kind
  // 6 yields number 7.
  constexpr Crop kCrops[] = {{30, 0, 1},  {30, 0, 2},  {30, 0, 3},  {60, 2, 4},   {50, 1, 5},
                             {140, 5, 7}, {80, 3, 14}, {80, 3, 15}, {100, 4, 16}, {100, 5, 17}};
  earlierRun([&] {
    enter({{"dengji", 3}});
    press(node("tian/#1"));
    for (int kind = 0; const Crop& crop : kCrops) {
      const std::string ofKind = "/#" + std::to_string(++kind);
      EXPECT_EQ(view<LandShopView>().ui("cai" + ofKind).isVisible(), crop.level <= 3) << kind;
      EXPECT_EQ(view<LandShopView>().ui("suo" + ofKind).isVisible(), crop.level > 3) << kind;
    }
  });
  // The first three ingredients are in stock for a new player, and setting them to zero lets one
  // check of exactly 10 serve for the whole table. The ten crops cost 700 together, within the
  // starting gold.
  enter({{"dengji", 5}, {"cailiao1_num", 0}, {"cailiao2_num", 0}, {"cailiao3_num", 0}});
  for (int kind = 0; const Crop& crop : kCrops) {
    SCOPED_TRACE(++kind);
    const int before = gold();
    buy(1, kind);
    EXPECT_EQ(gold(), before - crop.price);
    // The picture changes after half of the 60 seconds and again when ripe. With the wait added,
    // the ages checked are about 28, 32 and 62.
    for (const auto& [age, ending] : {std::pair{27, "_1.png"}, {31, "_2.png"}, {61, "_3.png"}}) {
      setAge(1, age);
      wait(1.05);
      EXPECT_TRUE(cropPicture(1).ends_with(ending)) << cropPicture(1);
    }
    press(node("jindu/#1/shouhuo"));
    EXPECT_EQ(saved("cailiao" + std::to_string(crop.ingredient) + "_num"), 10);
  }
}

TEST_F(Farm, EachCareActionPaysTwentyAndSavesTenSeconds) {
  preset(1, 1, -100);
  enter();
  for (const char* care : {"shuihu", "feiliao"}) {
    const int planted = since(1);
    const int before = gold();
    answer(1, care);
    // The action has a looping sound while it runs, and the gold comes when it is over.
    EXPECT_EQ(app().audio.looping.size(), 1U) << care;
    wait(0.5);
    EXPECT_EQ(gold(), before + 20) << care;
    EXPECT_EQ(since(1), planted - 10) << care;
  }
  answer(1, "chong");
  winToolGame("shachongji", {-0.5f, 0.5f}, "kuang");
}

TEST_F(Farm, TheTutorialLeadsFromTheSoilToTheWayBackAndTakesNoOtherTouch) {
  launchAtStep(place.scene, 15);
  // Presses a wrong target first and expects the step to stay, then checks that the ring lies on
  // the right one and presses that. A failed ASSERT leaves just this lambda, so the later steps
  // still run and may fail in turn.
  const auto step = [](int index, const Node& target, const Node& other) {
    SCOPED_TRACE(index);
    wait(0.3);
    press(other);
    ASSERT_EQ(tutorial().getXinShouIndex(), index);
    const Node* ring = findView<XinShouQuanView>();
    ASSERT_NE(ring, nullptr);
    EXPECT_LT((ring->windowPosition() - target.windowPosition()).length(), 30);
    press(target);
  };
  step(16, node("tian/#1"), node("jiesuo/#2"));
  // The index goes from 16 to 18 at a single press, so the numbers passed here are not
  // consecutive.
  step(18, view<LandShopView>().ui("cai/#1"), view<LandShopView>().ui("cai/#2"));
  step(19, view<GouMaiView>().ui("queding"), view<GouMaiView>().ui("close"));
  step(20, node("jindu/#1/shouhuo"), node("jiesuo/#2"));
  step(21, hud().button("shengji"), node("tian/#1"));
  step(22, node("shengji/#1"), hud().button("shengji_guanbi"));
  step(23, view<ShengJiXinXiView>().ui("queding"), view<ShengJiXinXiView>().ui("close"));
  step(24, hud().button("shengji_guanbi"), node("shengji/#1"));
  // Outside the tutorial a box appears well within this time. Here it would cover the target or
  // take a touch.
  EXPECT_FALSE(waitUntil([] { return view<LandView>().child("liwuhe"); }, 30));
  step(25, hud().button("canting"), node("tian/#1"));
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  EXPECT_EQ(saved("cailiao1_num"), 30);
  EXPECT_EQ(saved("nongchang1_dengji"), 2);
  // 1000 less 30 for the crop and 400 for the upgrade. The 30 in stock above are the 20 a new
  // player has and one harvest of 10.
  EXPECT_EQ(gold(), 570);
}

TEST_F(Ranch, EveryAnimalHasItsPriceVoiceAndIngredient) {
  struct Animal {
    int pen, price, ingredient;
    const char* voice;
  };
  constexpr Animal kAnimals[] = {{1, 250, 12, "niu"}, {1, 150, 13, "niu"},  {1, 200, 11, "zhu"}, {1, 80, 9, "ji"},
                                 {1, 50, 10, "ji"},   {5, 100, 6, "yuxia"}, {5, 200, 8, "yuxia"}};
  // The seven animals cost 1030 together, more than the starting gold. Ingredient 10 is set to
  // zero because a new player has some.
  enter({{"dengji", 5}, {"jinbi", 2000}, {"muchang5_open", true}, {"cailiao10_num", 0}});
  EXPECT_TRUE(saved<bool>("muchang5_open_effect"));
  for (int kind = 0; const Animal& animal : kAnimals) {
    SCOPED_TRACE(++kind);
    const std::string voice = std::string("VX/MC/") + animal.voice + ".mp3";
    const int before = gold();
    buy(animal.pen, kind);
    EXPECT_EQ(gold(), before - animal.price);
    wait(1);
    const int calls = timesPlayed(voice);
    // Seventy is a multiple of both intervals: a call every 7 seconds gives 10 in pen 5, and one
    // every 10 seconds gives 7 in pen 1. It is also long enough for the animal to be ready for the
    // harvest.
    wait(70);
    EXPECT_EQ(timesPlayed(voice) - calls, animal.pen == 5 ? 10 : 7);
    press(node(marker(animal.pen) + "/shouhuo"));
    EXPECT_EQ(saved("cailiao" + std::to_string(animal.ingredient) + "_num"), 10);
  }
}

TEST_F(Ranch, FeedingPaysButOnlySprayingAndSweepingSaveTime) {
  preset(1, 3, -100);
  // Two is the limit for requests that come by chance, so none can get in the way of those put up
  // by hand.
  enter({{"muchang1_shijian", 2}});
  const int placed = since(1);
  answer(1, "weishi");
  wait(0.5);
  EXPECT_EQ(gold(), 1020);
  EXPECT_EQ(since(1), placed);
  // An answered request is counted even past that limit.
  EXPECT_EQ(saved("muchang1_shijian"), 3);

  answer(1, "chong");
  EXPECT_TRUE(view<CareToolView>().ui<Sprite>("kuang/@0").image().ends_with("dongwushenti_3.png"));
  winToolGame("shachongji", {-0.5f, 0.5f}, "chong");

  node("dongwu/#1/fenbian").setVisible(true);
  answer(1, "dasao");
  // Must be read before the game is won, as the view is gone afterwards. The sweeping sound is
  // then expected once for each heap.
  const int heaps = view<CareToolView>().ui("kuang").childCount();
  winToolGame("saozhu", {-0.21f, -0.31f}, "kuang");
  EXPECT_EQ(timesPlayed("VX/MC/dasao.mp3"), heaps);
  EXPECT_FALSE(node("dongwu/#1/fenbian").isVisible());
}

TEST_F(Ranch, TheWaterChangeAlwaysPaysButSavesTimeOnlyWithinItsCountdown) {
  preset(5, 7, -100);
  enter({{"muchang5_shijian", 2}});
  const int placed = since(5);
  answer(5, "huanshui");
  EXPECT_EQ(view<MuChangHuanShuiView>().ui<Label>("kuang/biao/@0").text(), "19");
  // One turn short pays nothing, but the turns are kept after the finger lifts, so a single one
  // completes the fifty.
  crank(49);
  EXPECT_EQ(gold(), 1000);
  crank(1);
  EXPECT_EQ(gold(), 1020);
  EXPECT_EQ(since(5), placed - 10);

  answer(5, "huanshui");
  // Uses up the countdown, which showed 19 at the start. The fifty turns then earn the gold but
  // leave the start time alone.
  wait(19);
  crank(50);
  EXPECT_EQ(gold(), 1040);
  EXPECT_EQ(since(5), placed - 10);
}

}  // namespace
}  // namespace game
