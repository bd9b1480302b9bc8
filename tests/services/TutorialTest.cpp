// The tutorials from end to end, played by a pupil who touches only where it is told to.
#include <unistd.h>

#include <climits>
#include <random>

#include "management/land/LandView.h"
#include "management/restaurant/CanTingView.h"
#include "robot/Cook.h"
#include "robot/Monkey.h"
#include "robot/Pupil.h"
#include "services/XinShouManager.h"
#include "services/XinShouQuanView.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The suites pick a window by its position here, so their ranges and the % 3 below must follow its
// length.
constexpr Size kWindows[] = {{1210, 680}, {1024, 768}, {2340, 1080}};

int lesson() {
  return tutorial().getXinShouIndex();
}

// The parameter has a different meaning in each suite: a position in kWindows, the lesson at which
// to kill the game, or the monkey's seed.
class Tutorial : public GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Whenever the pupil looks at a ring, its middle and its bubble must be in the window.
  void watchRings() {
    // Call this after launch() and before playing. The lessons gathered in `ringed` are what the
    // tests compare with the order they expect.
    onMoment = [this](const std::string& label) {
      if (!label.starts_with("lesson")) return;
      ringed.push_back(lesson());
      const Rect window{0, 0, options.size.width, options.size.height};
      EXPECT_TRUE(window.contains(tutorialRing()->position())) << label;
      for (const Node* bubble : view<XinShouQuanView>().layout().children()) {
        if (!bubble->isVisible() || bubble->name() == "bg") continue;
        // Two opposite corners are enough, since both boxes are upright rectangles.
        const Rect box = bubble->windowBox();
        EXPECT_TRUE(window.contains({box.x, box.y}) && window.contains({box.right(), box.top()})) << label;
      }
    };
  }

  static void expectItOver() {
    wait(1);
    EXPECT_EQ(currentScene(), SCENE_CANTING);
    EXPECT_FALSE(tutorialRing());
    EXPECT_EQ(UiLayer::getInstance()->childCount(), 0);
  }

  std::vector<int> ringed;
};

using InEachWindow = Tutorial;

TEST_P(InEachWindow, TheRingsLeadANewPlayerThroughBothDishesToTheEnd) {
  options.size = kWindows[GetParam()];
  launch();
  watchRings();
  for (const CURRENTSCENE kitchen : {SCENE_HUANGYOUTUDOU, SCENE_TUDOUSHALA}) {
    // The kitchen must have finished loading, or the missing way out would prove nothing.
    learnUntil([kitchen] { return currentScene() == kitchen && !isLoading(); });
    EXPECT_FALSE(findByClass("ZhiZuoFanHuiView")) << "there is a way out of the lesson";
  }
  playTutorial();
  expectItOver();
  // Lessons left out of the list, such as 5, 8 and 10, pass without the pupil being shown a ring.
  EXPECT_THAT(ringed, testing::ElementsAre(1, 2, 3, 4, 6, 7, 9, 11, 12, 14, 16, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28,
                                           29, 30, 31, 32, 33, 35, 36, 38));
  // One cooking gives five portions: one of the first dish has been served, none of the second.
  EXPECT_EQ(saved("cai1_num"), 4);
  EXPECT_EQ(saved("cai2_num"), 5);
  EXPECT_THAT(app().audio.looping, testing::IsEmpty());
}

TEST_P(InEachWindow, EachShortTutorialIsShownOnce) {
  options.size = kWindows[GetParam()];
  const auto visitAll = [this] {
    watchRings();
    // Stops when no ring turns up within a second, so it also serves the run in which none may
    // appear. The limit of five keeps a ring that never goes away from looping forever.
    const auto followRings = [] {
      for (int count = 0; count < 5 && waitUntil(tutorialRing, 1); ++count) followRing();
    };
    followRings();
    for (const auto& [scene, ground, shop, offer] :
         {std::tuple{SCENE_NONGCHANG, "tian/@0", "NongChangZhongView", "cai/@0"},
          {SCENE_MUCHANG, "di/@0", "MuChangDongWu1View", "dongwu/#5"}}) {
      goTo(scene);
      tap(view<LandView>().ui(ground));
      // Taps again until the purchase window is there, as the shop may still be opening.
      ASSERT_TRUE(
          waitUntil([shop = shop, offer = offer] { return tapButton(shop, offer) && findByClass("GouMaiView"); }));
      // Goes on confirming until there is no such button left to tap.
      waitUntil([] { return !tapButton("GouMaiView", "queding"); });
      followRings();
    }
  };
  // This runs in a child process, so what it adds to `ringed` is lost with it. The list is still
  // empty when the second run begins.
  earlierRun([&] {
    launchInto(SCENE_CANTING,
               {{"dengji", 1}, {"zhongzhi_xinshou", 40}, {"caidan_xinshou", 43}, {"muchang_xinshou", 48}});
    visitAll();
    EXPECT_EQ(ringed.size(), 5U);  // Three in the menu book's.
  });
  // The plot and the pen are emptied so that the same purchases can be made again. The tutorials'
  // progress must come from the save, hence launch() and not launchInto(), which would preset them
  // as done.
  options.presets = {{"nongchang1_zhongzi", 0}, {"muchang1_dongwu", 0}};
  launch();
  goTo(SCENE_CANTING);
  visitAll();
  EXPECT_THAT(ringed, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, InEachWindow, testing::Range(0, 3));

using KilledAtIndex = Tutorial;

TEST_P(KilledAtIndex, ItCanStillBeFinished) {
  const int index = GetParam();
  // The child plays on the same save folder and dies without any orderly shutdown, so the launch
  // below finds just what had been stored by then.
  earlierRun([this, index] {
    launch();
    // A frame later, so that whatever the index saves has landed.
    director().scene()->run(everyFrame([index, frames = 0](float) mutable {
      // Frames are counted from the moment the lesson is reached, and the second one kills. The
      // exit code carries failures over to earlierRun().
      if (lesson() >= index && ++frames == 2) _exit(HasFailure() ? 1 : 0);
      return true;
    }));
    playTutorial();
    ADD_FAILURE() << "the game was never killed";
  });
  launch();
  watchRings();
  // The checkpoints are 0, 10, 33 and 36. Killed at 19 the game resumes at 10, killed at 20 at 33.
  // A save that holds 20 itself, as in kOddIndexes, goes back to 10 instead.
  EXPECT_EQ(lesson(), index < 5 ? 0 : index < 20 ? 10 : index < 36 ? 33 : 36);
  playTutorial();
  expectItOver();
  // Potatoes that were never cooked need not be grown again.
  if (index >= 5 && index <= 8) {
    EXPECT_THAT(ringed, testing::ElementsAre(11, 12, 29, 30, 31, 32, 33, 35, 36, 38));
  }
}

// The range stops short of kFinished, where there is no lesson left to interrupt.
INSTANTIATE_TEST_SUITE_P(Tutorial, KilledAtIndex, testing::Range(0, XinShouManager::kFinished),
                         testing::PrintToStringParamName());

/// A save holding an index that the game never writes, where it must resume, and the index that marks its end.
struct OddIndex {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  Store::Values save;
  int resumesAt;
  const char* endKey = "xinshou";
  int end = XinShouManager::kFinished;
};

const OddIndex kOddIndexes[] = {
    {"BelowTheStart", {{"xinshou", -1}}, 0},
    {"InTheFirstDish", {{"xinshou", 5}}, 0},
    {"OnTheFarm", {{"xinshou", 20}}, 10},
    {"AtTheLastPopup", {{"xinshou", 38}}, 36},
    {"PastTheEnd", {{"xinshou", 40}}, XinShouManager::kFinished},
    {"FarPastTheEnd", {{"xinshou", INT_MAX}}, XinShouManager::kFinished},
    // The menu book's lesson starts at level 1.
    {"MenuBookBelowItsStart",
     {{"xinshou", 39}, {"dengji", 1}, {"caidan_xinshou", -5}},
     XinShouManager::kFinished,
     "caidan_xinshou",
     47},
    {"MenuBookHalfShown",
     {{"xinshou", 39}, {"dengji", 1}, {"caidan_xinshou", 45}},
     XinShouManager::kFinished,
     "caidan_xinshou",
     47},
};

// GoogleTest finds this through the type's namespace; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const OddIndex& odd, std::ostream* out) {
  *out << odd.name;
}

/// Customers seated in the restaurant with their order shown.
int ordering() {
  return static_cast<int>(std::ranges::count_if(view<CanTingView>().ui("guke").children(), [](const Node* body) {
    // A body without an order has no such node and is not counted.
    const Node* order = body->find("xuqiu_view/xuqiu/icon");
    return order && order->isShown();
  }));
}

class FromAnOddSave : public GameTest, public testing::WithParamInterface<OddIndex> {};

TEST_P(FromAnOddSave, TheTutorialCanBeFinishedAndCustomersCome) {
  const OddIndex& odd = GetParam();
  // Only the odd values are preset. launchInto() would mark the tutorials that the save does not
  // mention as done.
  options.presets = odd.save;
  launch();
  EXPECT_EQ(lesson(), odd.resumesAt);
  learnUntil([&odd] { return saved(odd.endKey) == odd.end && currentScene() == SCENE_CANTING && !isLoading(); });
  // Some customers may be seated already, so the number has to grow to prove that new ones come.
  const int before = ordering();
  EXPECT_TRUE(waitUntil([before] { return ordering() > before; })) << "nobody comes";
}

INSTANTIATE_TEST_SUITE_P(Tutorial, FromAnOddSave, testing::ValuesIn(kOddIndexes),
                         [](const auto& info) { return std::string(info.param.name); });

using WithTheMonkey = Tutorial;

TEST_P(WithTheMonkey, NoTouchLeadsIntoADeadEnd) {
  // The seed settles both the touches and the window, so a failing number can be run again by
  // itself.
  std::mt19937 random(GetParam());
  options.size = kWindows[GetParam() % 3];
  launch();
  goTo(SCENE_CANTING);
  // If 600 rounds are not enough, the loop ends and the check of the saved index below fails.
  for (int round = 0; round < 600 && tutorial().isRunning(); ++round) {
    playMonkey(random(), static_cast<double>(random() % 30) / 10, {.pressesBack = false});
    // A dish is cooked in peace up to its next ring: the dishes have the monkey in their own tests.
    learnUntil([from = lesson(), until = framesPlayed() + static_cast<int>(random() % 120)] {
      // The pupil hands back to the monkey when the lesson has moved on or the tutorial is over.
      // Otherwise it does so after up to 119 frames, but not while a dish is in front, unless the
      // screen is loading.
      return !tutorial().isRunning() || lesson() != from ||
             (framesPlayed() > until && (!currentMoment().view || isLoading()));
    });
  }
  EXPECT_EQ(saved("xinshou"), XinShouManager::kFinished);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, WithTheMonkey, testing::Range(0, monkeySeeds()));

}  // namespace
}  // namespace game
