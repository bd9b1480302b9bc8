/*
 * Tells the robot which gesture to make at each numbered step of four views. A table pairs a
 * view's class name with numbers and gestures, and a gesture is anything that can be called with
 * the layout: most are built from node paths, while turnCrank is written out by hand. The paths
 * have to match the node names in the layouts, so renaming a node there means changing it here
 * too.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

using game::kSpatulaTip;

// 212 and 218 tap the same node, once before the stir at 217 and once after it, so the two entries
// are not duplicates.
const StageTable kOnion("HanBao1View", {
                                           {210, bring("cailiao/you", "chaoguo")},
                                           {212, tapOn("luzao/luzao")},
                                           {213, bring("cailiao/yangcong", "chaoguo")},
                                           {216, tapOn("mianban/shang")},
                                           {217, stir("cailiao/chanzi", "chao")},
                                           {218, tapOn("luzao/luzao")},
                                       });

// Several gestures come twice on purpose. 235 repeats 225 after three more things went to "wan",
// and 248 to 255 repeat the round of 238 to 245: one bring to "shou/zuo", then four taps that
// change between the "zuo" and "you" nodes.
const StageTable kMixing("HanBao2View", {
                                            {220, bring("cailiao/zhurou", "wan")},
                                            {221, bring("cailiao/hujiao", "wan")},
                                            {223, bring("cailiao/doufen", "wan")},
                                            {225, bring("chanzi", "wan", kSpatulaTip)},
                                            {227, bring("cailiao/jidan", "wan")},
                                            {229, bring("cailiao/yangcong", "wan")},
                                            {231, bring("cailiao/mianbao", "wan")},
                                            {233, bring("cailiao/niunai", "wan")},
                                            {235, bring("chanzi", "wan", kSpatulaTip)},
                                            {238, bring("wan", "shou/zuo")},
                                            {239, tapOn("shou/rou/zuo1")},
                                            {241, tapOn("shou/rou/you1")},
                                            {243, tapOn("shou/rou/zuo2")},
                                            {245, tapOn("shou/rou/you2")},
                                            {248, bring("wan", "shou/zuo")},
                                            {249, tapOn("shou/rou/zuo1")},
                                            {251, tapOn("shou/rou/you1")},
                                            {253, tapOn("shou/rou/zuo2")},
                                            {255, tapOn("shou/rou/you2")},
                                        });

void turnCrank(Node& layout) {
  const Spot hub = layout.at("kuang/yaogan");
  down(hub);
  for (int i = 1; i <= 60; ++i)
    move(hub + Vec2{std::sin(static_cast<float>(i) / 6), std::cos(static_cast<float>(i) / 6)} * 90);
  // Reported before the finger is lifted, so that a listener sees the view in the middle of the
  // gesture.
  if (onMoment) onMoment("HanBaoJiaoRouView-during");
  up();
}

const StageTable kGrinder("HanBaoJiaoRouView", {{1, turnCrank}});

// Targets differ by step: 261 brings to "chaoguo", but 266 brings the same tool that 270 scoops
// with to "chao". 271 comes after the scoop and aims at the same "chengpin/chengpin".
const StageTable kFrying("HanBao3View", {
                                            {258, bring("cailiao/you", "chaoguo")},
                                            {260, tapOn("guo/luzao")},
                                            {261, bring("cailiao/rou", "chaoguo")},
                                            {264, tapOn("mianban/shang")},
                                            {266, bring("cailiao/muchan", "chao", kSpatulaTip)},
                                            {268, tapOn("mianban/xia")},
                                            {269, tapOn("guo/luzao")},
                                            {270, scoop("cailiao/muchan", "chao", "chengpin/chengpin", kSpatulaTip)},
                                            {271, bring("cailiao/fanqie", "chengpin/chengpin")},
                                        });

}  // namespace
}  // namespace robot
