/*
 * Serves five small views, three with their own numbers and two that both have just a step 1. The
 * number alone therefore does not tell a step; the view's name belongs to it.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

constexpr Vec2 kPeelerTip{-0.48f, 0.31f};

const StageTable kPotato("TuDouPiView", {{370, cut("jindu/*", "dao", kPeelerTip)}});
const StageTable kCarrot("HuLuoBoPiView", {{373, cut("jindu/*", "dao", kPeelerTip)}});
const StageTable kOnion("YangCongPiView", {
                                              {376, cut("yangcong/jindu/*")},
                                              {377, trace("yangcong/xuanzhuan")},
                                              {378, cut("yangcong/jindu1")},
                                              {380, rub({"qupi/pi/@0/*", "qupi/pi/@1/*"})},
                                              {381, cut("qupi/jindu/*")},
                                          });

// Shakes sideways for 120 frames, or 2 seconds: odd moves lie 20 to the side and even ones back on
// the middle, where the last one ends.
void mix(Node& layout) {
  const Spot mixer = layout.at("jiaobanji");
  down(mixer);
  for (int i = 1; i <= 120; ++i) move(mixer + Vec2{static_cast<float>(i % 2) * 20, 0});
  up();
}

const StageTable kSaladBowl("TuDouShaLaJiaoBanView", {{1, mix}});
const StageTable kEggBowl("ZhaXiaJiaoBanView", {{1, mix}});

}  // namespace
}  // namespace robot
