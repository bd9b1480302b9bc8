/*
 * Describes the moves for five views. The three larger tables run from 31 to 78, and the two
 * smaller ones stand for views of their own beside them. An entry holds only paths and numbers,
 * and the nodes are found in the layout when the gesture runs. Pairs used more than once have a
 * name, and the rest are written in place.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

// Goes with "dao" in all five cuts of the first table, so it has to fit each of them.
constexpr Vec2 kBladeMiddle{-0.14f, 0.24f};
// Shared by the scoops at 56 and 57, whose tools are different nodes.
constexpr Vec2 kStrainerTip{-0.25f, -0.4f};

// The last item is cut three times, at 39, 43 and 46, under "zheng", "tiao" and "kuai", with the
// same trace between the cuts at 41 and 44. The paths have to follow that order, since each cut
// names another branch. 31 and 32 are one move made twice.
const StageTable kCutting("TuDouShaLa1View", {
                                                 {31, bring("qie/cailiao/tudou*", "qie/zhenban")},
                                                 {32, bring("qie/cailiao/tudou*", "qie/zhenban")},
                                                 {33, cut("qie/tudou/jindu/*", "dao", kBladeMiddle)},
                                                 {34, bring("qie/tudou/pian/*", "qie/panzi1", game::kAtFinger)},
                                                 {35, bring("qie/cailiao/huanggua", "qie/zhenban")},
                                                 {36, cut("qie/huanggua/jindu/*", "dao", kBladeMiddle)},
                                                 {37, bring("qie/huanggua/pian/*", "qie/panzi2", game::kAtFinger)},
                                                 {38, bring("qie/cailiao/huluobo", "qie/zhenban")},
                                                 {39, cut("qie/huluobo/zheng/jindu", "dao", kBladeMiddle)},
                                                 {41, trace("qie/huluobo/xuanzhuan")},
                                                 {43, cut("qie/huluobo/tiao/jindu/*", "dao", kBladeMiddle)},
                                                 {44, trace("qie/huluobo/xuanzhuan")},
                                                 {46, cut("qie/huluobo/kuai/jindu/*", "dao", kBladeMiddle)},
                                             });

// The taps at 48 and 55 hit the same node and enclose the two brings. Each scoop then has its own
// tool and its own target under "zhushu", and 58 brings one more item to "guo/guo" afterwards.
const StageTable kBoiling("TuDouShaLa2View", {
                                                 {48, tapOn("luzao/luzao")},
                                                 {50, bring("cailiao/tudou", "guo/guo")},
                                                 {52, bring("cailiao/jidan", "guo/guo")},
                                                 {55, tapOn("luzao/luzao")},
                                                 {56, scoop("laoshao_tudou", "guo/guo", "zhushu/tudou", kStrainerTip)},
                                                 {57, scoop("laoshao_jidan", "guo/guo", "zhushu/jidan", kStrainerTip)},
                                                 {58, bring("cailiao/huluobo", "guo/guo")},
                                             });

// "cailiao/jidan" is tapped and not brought. The numbers then jump from 64 to 68, and the missing
// 65 and 66 stand in the table for TuDouShaLaJiDanView. The scoop comes last, as it starts from
// the "shalawan" that the brings before it aim at.
const StageTable kMixing("TuDouShaLa3View", {
                                                {62, bring("cailiao/tudou", "shalawan")},
                                                {64, tapOn("cailiao/jidan")},
                                                {68, bring("cailiao/huanggua", "shalawan")},
                                                {70, bring("cailiao/huluobo", "shalawan")},
                                                {72, bring("cailiao/jiemo", "shalawan")},
                                                {74, bring("cailiao/shalajiang", "shalawan")},
                                                {76, bring("jiaobanji", "shalawan")},
                                                {78, scoop("shaozi", "shalawan", "chengpin", {-0.6f, -0.05f})},
                                            });

// Passes its own pair and the number 80 to stir, which other tables call with the two paths alone.
const StageTable kMashing("TuDouShaLaTuDouNiView", {{1, stir("jiaobanji", "kuang/tudou1", {-0.32f, 0.52f}, 80)}});
const StageTable kEgg("TuDouShaLaJiDanView", {{65, rub("pi/*")}, {66, cut("jindu/*")}});

}  // namespace
}  // namespace robot
