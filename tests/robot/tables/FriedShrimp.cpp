/*
 * Covers four views from peeling to serving. Three of the tables share one run of numbers, from
 * 130 to 160, and the one for ZhaXiaXiaView has a single step numbered 1. Gestures are plain
 * values, so one can stand in several entries, or be built and run on the spot as serveAShrimp
 * does.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

// Used by four entries below. It has to stay above kPeeling, since objects in one source file are
// initialised in the order of their definitions.
const Gesture kTakeShrimp = bring("cailiao/xia*", "zhenban");

const StageTable kPeeling("ZhaXia1View", {
                                             {130, kTakeShrimp},
                                             {131, kTakeShrimp},
                                             {132, kTakeShrimp},
                                             {133, kTakeShrimp},
                                             {134, bring("xia/*", "panzi2", game::kAtFinger)},
                                             {135, bring("cailiao/shengcai", "zhenban")},
                                             {136, cut("shengcai/jindu/*", "dao", {-0.14f, 0.24f})},
                                         });

const StageTable kShell("ZhaXiaXiaView", {{1, rub("xia/!xiarou")}});

// From 146 on the steps form a chain: "wan", "mianfen", "mianbao", "chengpin", where each target
// is the source of the next. 138 and 140 are the same move made twice.
const StageTable kCoating("ZhaXia2View", {
                                             {138, bring("jidan/*", "wan")},
                                             {140, bring("jidan/*", "wan")},
                                             {142, bring("jiaobanji", "wan")},
                                             {144, bring("panzi/*", "wan")},
                                             {146, bring("wan/xia", "mianfen")},
                                             {148, bring("mianfen/xia", "mianbao")},
                                             {150, bring("mianbao/xia", "chengpin")},
                                         });

// The shrimp is looked up on each call, so the gesture goes to whichever is the first visible one
// at that moment. The scoop is built and run in one expression.
void serveAShrimp(Node& layout) {
  const std::vector<Node*> shrimps = layout.at("chaoguo/shu").children();
  const auto left = std::ranges::find_if(shrimps, &Node::isVisible);
  // With the wok empty, the last one is still in the tongs.
  scoop("jiazi", left == shrimps.end() ? layout.at("chaoguo") : **left, "chengpin/chengpin", {-0.62f, -0.03f})(layout);
}

// The entries are not in numeric order: 160 stands before 159.
const StageTable kFrying("ZhaXia3View", {
                                            {152, tapOn("guo/luzao")},
                                            {154, tapOn("mianban/shang")},
                                            {157, bring("panzi/*", "chaoguo")},
                                            {160, tapOn("guo/luzao_kai")},
                                            {159, serveAShrimp},
                                        });

}  // namespace
}  // namespace robot
