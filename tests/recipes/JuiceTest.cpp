/*
 * Plays the four juices by touch: washing, slicing, peeling, cutting and finally the wheel that
 * fills the glass. The robot cooks to a step, then the test makes one move too few, checks that
 * nothing has finished, and adds the last one, or goes over finished work again to see that it
 * does not count twice. Progress has to survive letting go, so many tests release the finger
 * halfway. Opacities, step numbers and the count of cutting sounds tell the outcome.
 */
#include "support/KitchenTest.h"

namespace game {
namespace {

constexpr int kApple = 8;
constexpr int kOrange = 9;
constexpr int kStrawberry = 10;
constexpr int kGrape = 11;

class Juice : public KitchenTest {
 protected:
  /// Takes the knife that is in the hand over the first `count` dots of a line.
  static void cutAlong(const Node& line, std::size_t count = 100) {
    const std::vector<Node*> dots = line.children();
    // The default count is larger than a line is expected to be, and the smaller of the two
    // numbers keeps the index within the dots there are.
    for (std::size_t i = 0; i < std::min(count, dots.size()); ++i) steer(dots[i]->windowPosition(), kKnifeTip);
  }
  static std::vector<std::string> shownIn(std::string_view path) {
    std::vector<std::string> names;
    for (const Node* child : node(path).children()) {
      // The child named beizi is left out, so that a lone fruit compares as a list of one name.
      if (child->isVisible() && child->name() != "beizi") names.push_back(child->name());
    }
    return names;
  }
};

TEST_F(Juice, WashingTakesAHundredMovesAcrossReleases) {
  startCooking(kOrange);
  cookUntilStep(338);
  scrub("pen", 99)(layout());
  EXPECT_EQ(step(), 338);
  // After 99 of 100 moves a hundredth of 255 is left, 2.55, which is stored as 2.
  EXPECT_EQ(node("pen/chongzi/@0").opacity(), 2);
  EXPECT_FLOAT_EQ(node("jindu/tiao").scale().x, 0.99f);
  scrub("pen", 1)(layout());
  EXPECT_EQ(step(), 339);
}

TEST_F(Juice, ASliceKeepsItsMarksAcrossReleasesAndCountsOnce) {
  startCooking(kOrange);
  cookUntilStep(348);
  wait(0.8);
  ASSERT_TRUE(take(layout(), "dao"));
  wait(0.5);
  // Cuts three dots and lets go; the third must still be lit afterwards, so the next drag
  // continues a line already begun.
  cutAlong(node("jindu_ban"), 3);
  up();
  wait(0.4);
  EXPECT_EQ(node("jindu_ban").opacity(), 255);
  EXPECT_EQ(node("jindu_ban/@2").opacity(), 255);

  ASSERT_TRUE(take(layout(), "dao"));
  wait(0.5);
  cutAlong(node("jindu_ban"));
  // Counted once the line is complete, so that a second pass over it can be shown to add no sound.
  const int cuts = timesPlayed(kCutSound);
  cutAlong(node("jindu_ban"));
  EXPECT_EQ(timesPlayed(kCutSound), cuts);
  EXPECT_EQ(step(), 348);
  // The step advances when the knife is let go, not when the last dot is cut.
  up();
  EXPECT_EQ(step(), 349);
}

TEST_F(Juice, EachStripOfApplePeelLiesWhereThePeelerLooksForIt) {
  startCooking(kApple);
  cookUntilStep(342);
  wait(0.6);
  // Four rows of three strips, in the order of the node's children. Moving a strip in the layout
  // breaks this test, since the peeler expects them at these places.
  const std::vector<Vec2> places{{502, 401},   {602, 401}, {700, 401},   {500, 338},   {602, 338},   {702, 338},
                                 {500.5, 278}, {602, 278}, {701.5, 278}, {510, 213.5}, {602, 213.5}, {692, 214}};
  const std::vector<Node*> strips = node("pi").children();
  ASSERT_EQ(strips.size(), places.size());
  for (std::size_t i = 0; i < strips.size(); ++i) {
    EXPECT_FLOAT_EQ(strips[i]->windowPosition().x, places[i].x) << i;
    EXPECT_FLOAT_EQ(strips[i]->windowPosition().y, places[i].y) << i;
  }
}

TEST_F(Juice, TheKnifeMayStayInTheHandForAllThreeStrawberries) {
  startCooking(kStrawberry);
  cookUntilStep(352);
  ASSERT_TRUE(take(layout(), "dao"));
  for (int strawberry = 0; strawberry < 3; ++strawberry) {
    // The knife is not put down between strawberries, so the next one has to return to step 352 by
    // itself before it can be cut.
    ASSERT_TRUE(waitUntil([] { return step() == 352; }));
    for (const Node* line : node("jindu").children()) {
      wait(0.4);
      cutAlong(*line);
    }
    ASSERT_EQ(step(), 353);
  }
  wait(3);
  // With the knife still in hand the step rests at 351; it moves on to 362 only after the release.
  EXPECT_EQ(step(), 351);
  up();
  wait(0.6);
  EXPECT_EQ(step(), 362);
}

TEST_F(Juice, AGrapeNeedsFiveMovesForEachPieceOfSkinAndIsCutAndSeededOnce) {
  startCooking(kGrape);
  cookUntilStep(356);
  // Four moves leave the piece in place even after a second's wait; the fifth, made in a new
  // touch, removes it.
  scrub("putao/pi/@0", 4)(layout());
  wait(1);
  EXPECT_TRUE(node("putao/pi/@0").isVisible());
  scrub("putao/pi/@0", 1)(layout());
  wait(1);
  EXPECT_FALSE(node("putao/pi/@0").isVisible());

  cookUntilStep(357);
  ASSERT_TRUE(take(layout(), "dao"));
  wait(0.5);
  // The second pass runs over a line that is already cut, so a single sound is expected. The
  // tracing by bare finger below then brings the total to two.
  for (int pass = 0; pass < 2; ++pass) cutAlong(node("jindu"));
  up();
  EXPECT_EQ(timesPlayed(kCutSound), 1);
  wait(0.4);
  down(node("putao/putao_qie/he"));
  for (int pass = 0; pass < 2; ++pass) {
    for (const Node* dot : node("jindu_he").children()) glide(dot->windowPosition());
  }
  up();
  EXPECT_EQ(timesPlayed(kCutSound), 2);
  EXPECT_EQ(step(), 359);
}

TEST_F(Juice, TwoFingersOnTheWheelMakeOneGlassOfTheChosenFruit) {
  startCooking(kApple);
  cookUntilStep(368);
  scrub("zhuan", 199)(layout());
  EXPECT_EQ(step(), 368);
  // 199 of 200 moves give 253.7 of 255, stored as 253, so a single move is still missing.
  EXPECT_EQ(node("beizi/pingguo").opacity(), 253);
  for (const char* place : {"beizi", "zhazhibei/zhi", "par"}) {
    EXPECT_THAT(shownIn(place), testing::ElementsAre("pingguo")) << place;
  }

  const Spot wheel = node("zhuan");
  for (int finger : {0, 1}) down(wheel, finger);
  // The first finger's move is the 200th and finishes the glass. The second finger's move and the
  // tap that follows must not finish it again.
  for (int finger : {0, 1}) move(wheel + Vec2{5, 5}, finger);
  for (int finger : {0, 1}) up(finger);
  tap(wheel);
  wait(5);
  // Searches the whole node tree, so a second results popup hidden beneath the first would be
  // found too.
  EXPECT_EQ(std::ranges::count(allNodes(), "ZhiZuoJiaBeiView", [](const Node* each) { return className(*each); }), 1);
  EXPECT_EQ(saved("cai8_num"), 5);
}

}  // namespace
}  // namespace game
