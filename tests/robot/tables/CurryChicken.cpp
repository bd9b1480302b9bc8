/*
 * Holds the robot's moves for three views, with numbers that run on from 81 to 128 across the
 * tables. Each entry is a ready-made gesture that gets the layout only when it is run, so the
 * tables hold paths and no nodes. Where a Vec2 is passed, it goes with the tool or item of that
 * one gesture, and the others rely on the default.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

using game::kAtFinger;

// Shared by the four brings from 116 to 122, so a change here reaches all of them. The oil at 104
// has a pair of its own.
constexpr Vec2 kSeasoningTip{-0.7f, 0.38f};

// Each item goes to "zhenban" first, and the gestures after it work on nodes under "qie". "tudou"
// is cut twice, at 82 and 84, under different paths, because the second cut works on "tudoupian".
// "yangcong" has no cut of its own, and "jirou" ends with one, with no bring to a plate after it.
// 85 aims at "panzi1", while 87 and 90 share "panzi3".
const StageTable kCutting("GaLiJiRou1View", {
                                                {81, bring("cailiao/tudou", "zhenban")},
                                                {82, cut("qie/tudou/jindu/*")},
                                                {84, cut("qie/tudoupian/jindu/*")},
                                                {85, bring("qie/tudoupian/pian/*", "panzi1", kAtFinger)},
                                                {86, bring("cailiao/yangcong", "zhenban")},
                                                {87, bring("qie/yangcong/*", "panzi3", kAtFinger)},
                                                {88, bring("cailiao/huluobo", "zhenban")},
                                                {89, cut("qie/huluobo/jindu/*")},
                                                {90, bring("qie/huluobo/pian/*", "panzi3", kAtFinger)},
                                                {91, bring("cailiao/jirou", "zhenban")},
                                                {92, cut("qie/jirou/jindu/*")},
                                            });

// The two taps on "luzao/luzao" enclose holdHeat at 99, so the order of 98 to 100 matters. The
// scoop starts from "guo/jirou_shu", not from "guo/guo", where 94 and 96 brought things.
const StageTable kBlanching("GaLiJiRou2View", {
                                                  {94, bring("cailiao/shui", "guo/guo")},
                                                  {96, bring("cailiao/jirou", "guo/guo")},
                                                  {98, tapOn("luzao/luzao")},
                                                  {99, holdHeat()},
                                                  {100, tapOn("luzao/luzao")},
                                                  {101, scoop("shao", "guo/jirou_shu", "panzi")},
                                              });

// Unlike in the table above, the two taps use different nodes: 103 takes "luzao/luzao" and 126
// takes "luzao/luzao_kai". The same stir comes twice, after the bring at 108 and after the one at
// 112. The items come from "cailiao1", "cailiao2" and "cailiao3" in turn, so a path has to name
// the group that belongs to its step.
const StageTable kSimmering("GaLiJiRou3View", {
                                                  {103, tapOn("luzao/luzao")},
                                                  {104, bring("cailiao/cailiao1/you", "chaoguo", {-0.7f, 0.67f})},
                                                  {106, bring("cailiao/cailiao1/yangcong", "chaoguo")},
                                                  {108, bring("cailiao/cailiao1/huluobo", "chaoguo")},
                                                  {110, stir("chanzi", "chao")},
                                                  {112, bring("cailiao/cailiao2/jirou", "chaoguo")},
                                                  {114, stir("chanzi", "chao")},
                                                  {116, bring("cailiao/cailiao3/tang", "chaoguo", kSeasoningTip)},
                                                  {118, bring("cailiao/cailiao3/jiangyou", "chaoguo", kSeasoningTip)},
                                                  {120, bring("cailiao/cailiao3/shui", "chaoguo", kSeasoningTip)},
                                                  {122, bring("cailiao/cailiao3/gali", "chaoguo", kSeasoningTip)},
                                                  {124, holdHeat()},
                                                  {126, tapOn("luzao/luzao_kai")},
                                                  {127, tapOn("chaoguo/gaizi")},
                                                  {128, scoop("shaozi", "chaoguo", "chengpin/panzi", {-0.6f, 0.04f})},
                                              });

}  // namespace
}  // namespace robot
