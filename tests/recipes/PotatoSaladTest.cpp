/*
 * Plays dish 2 by touch, from cutting the vegetables to spooning the salad onto the plate. The
 * robot cooks to a step, then the test picks up a tool and places its tip exactly, since tools act
 * where their tip is and not where the finger is. It checks the order in which dots may be cut,
 * the number of moves for mashing and mixing, and what stays in a tool that is let go.
 */
#include "engine/widgets/LoadingBar.h"
#include "recipes/potato_salad/MiniGames.h"
#include "support/KitchenTest.h"

namespace game {
namespace {

// A tool's tip is given as a fraction of the size of its dragged copy; subtracting that offset
// from a target gives the finger's position.
constexpr Vec2 kBladeMiddle{-0.14f, 0.24f};

class PotatoSalad : public KitchenTest {
 protected:
  void SetUp() override { startCooking(2); }

  static void pickUp(const char* tool) {
    // A copy left over from the previous drag has to vanish first, or it would be mistaken for the
    // new one. The take is then repeated until the tool can be had, and not tried again once it is
    // in hand.
    waitUntil([] { return !draggedCopy(); });
    ASSERT_TRUE(waitUntil([tool] { return draggedCopy() || take(currentMoment().view->layout(), tool); }));
    wait(0.5);
  }
  static int shownIn(const char* path) {
    return static_cast<int>(std::ranges::count_if(node(path).children(), &Node::isShown));
  }
  /// Moves the finger a little that many times.
  static void tremble(int moves) {
    // Steps to either side cancel out, so the finger stays within one unit of where it began.
    for (int i = 0; i < moves; ++i) move(fingerPosition() + Vec2{i % 2 == 0 ? 1.f : -1.f, 0});
  }
  /// Jumps the knife onto a line's last dot, and tells whether that cut anything.
  static bool cutsFromTheEnd(const char* line) {
    pickUp("dao");
    const Node& last = *node(line).children().back();
    // A single jump, so that no earlier dot is cut on the way to the last.
    move(last.windowPosition() - draggedCopy()->size().at(kBladeMiddle));
    const bool cut = std::ranges::count(node(line).children(), 255, &Node::opacity) > 0;
    up();
    return cut;
  }
};

TEST_F(PotatoSalad, CuttingTurnsTheWholeVegetablesIntoSlicesAndOnlyCubesAreCutInAnyOrder) {
  cookUntilStep(33);
  EXPECT_FALSE(cutsFromTheEnd("qie/tudou/jindu/@0"));
  cookUntilStep(34);
  EXPECT_FALSE(node("qie/tudou/@0").isShown() || node("qie/tudou/@1").isShown());
  EXPECT_EQ(shownIn("qie/tudou/pian"), node("qie/tudou/pian").childCount());
  cookUntilStep(37);
  EXPECT_FALSE(node("qie/huanggua/huanggua").isShown());
  EXPECT_EQ(shownIn("qie/huanggua/pian"), node("qie/huanggua/pian").childCount());
  cookUntilStep(43);
  EXPECT_EQ(shownIn("pan"), 2);
  EXPECT_FALSE(cutsFromTheEnd("qie/huluobo/tiao/jindu/@0"));
  // Unlike the lines before, those of the cubes accept a cut that begins at the last dot.
  cookUntilStep(46);
  EXPECT_TRUE(cutsFromTheEnd("qie/huluobo/kuai/jindu/@0"));
}

TEST_F(PotatoSalad, AStrainerThatIsLetGoKeepsWhatItHolds) {
  constexpr Vec2 kTip{-0.25f, -0.4f};
  cookUntilStep(56);
  pickUp("laoshao_tudou");
  // Nothing has been scooped yet, so passing over the target with an empty strainer must leave it
  // empty.
  steer(node("zhushu/tudou"), kTip);
  EXPECT_FALSE(node("zhushu/tudou/@0").isVisible());
  steer(node("guo/guo"), kTip);
  up();  // During the clip.
  wait(1);
  EXPECT_FALSE(draggedCopy());
  EXPECT_TRUE(node("laoshao_tudou/@0").isShown());
  EXPECT_FALSE(node("guo/cailiao/tudou").isShown());
  EXPECT_TRUE(node("guo/cailiao/jidan").isShown());
  // The strainer is still full from the interrupted drag, so it goes straight to the target
  // without another visit to the pot.
  pickUp("laoshao_tudou");
  steer(node("zhushu/tudou"), kTip);
  wait(0.7);
  EXPECT_EQ(step(), 57);
  EXPECT_TRUE(node("zhushu/tudou/@0").isShown());
}

TEST_F(PotatoSalad, MashingTakes78MovesInTheBowlAndMixing149) {
  constexpr Vec2 kMasherTip{-0.32f, 0.52f};
  cookUntil([] { return findView<TuDouShaLaTuDouNiView>() != nullptr; });
  wait(0.6);
  const auto mashAfter = [&](int moves) {
    pickUp("jiaobanji");
    // Moves outside the bowl must not count towards the total.
    tremble(10);  // Beside the bowl.
    move(Spot(node("kuang/tudou1")) - draggedCopy()->size().at(kMasherTip) * draggedCopy()->scale());
    // The jump into the bowl was already the first counted move, hence one less here. Calls with
    // 77 and 1 make the 78 needed.
    tremble(moves - 1);
    up();
    EXPECT_THAT(app().audio.looping, testing::IsEmpty());
    return currentMoment().view->isClosing();
  };
  EXPECT_FALSE(mashAfter(77));
  EXPECT_TRUE(mashAfter(1));

  cookUntil([] { return findView<TuDouShaLaJiaoBanView>() != nullptr; });
  wait(0.6);
  down(node("jiaobanji"));
  tremble(148);
  // 148 moves leave the bar short of full; the next one completes the mixing.
  EXPECT_LT(currentMoment().view->ui<LoadingBar>("jindu/bar").percent(), 100);
  tremble(1);
  up();
  wait(0.6);
  EXPECT_EQ(step(), 77);
  EXPECT_TRUE(node("shalawan/shala").isShown());
  EXPECT_FALSE(node("shalawan/tudouni").isShown());
}

TEST_F(PotatoSalad, TheEggIsNotOpenedAgainByATouchWhileItsMiniGameCloses) {
  cookUntilStep(64);
  // Remembered before the mini-game opens, so that the tap can land on the same place while the
  // view is closing.
  const Spot egg = node("cailiao/jidan");
  cookUntil([] { return step() == 66 && currentMoment().view->isClosing(); });
  waitUntil([] { return !draggedCopy(); });
  ASSERT_TRUE(currentMoment().view->isClosing());
  tap(egg);
  wait(1);
  EXPECT_EQ(step(), 68);
}

TEST_F(PotatoSalad, ThreeSpoonfulsMoveTheSaladFromTheBowlToThePlate) {
  constexpr Vec2 kTip{-0.6f, -0.05f};
  cookUntilStep(78);
  pickUp("shaozi");
  // What the bowl and the plate show after each spoonful: 0.78 and 0.4, then 0.56 and 0.66,
  // finally an empty bowl and a full plate. The spoon stays in hand for all three, and the step
  // advances only when it is let go.
  for (const auto& [inBowl, onPlate] : {std::pair{0.78f, 0.4f}, {0.56f, 0.66f}, {0.f, 1.f}}) {
    for (const char* place : {"shalawan", "chengpin"}) {
      steer(node(place), kTip);
      wait(0.5);
    }
    EXPECT_EQ(node("shalawan/shala").scale().x, inBowl);
    EXPECT_EQ(node("chengpin/@0").scale().x, onPlate);
    EXPECT_EQ(step(), 78);
  }
  up();
  EXPECT_EQ(step(), 79);
}

}  // namespace
}  // namespace game
