/*
 * Sets out three views in one run of numbers, from 274 to 332. The first brings items to "zhenban"
 * and on to plates, the second uses "guo/guo" and then "chaoguo", and the third ends at
 * "chengpin/chengpin". Every gesture here is built from paths, with no function written for a
 * single step. kAtFinger and kSpatulaTip come from the game's own code, so a change there reaches
 * these gestures too.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

using game::kAtFinger;
using game::kSpatulaTip;

// The items are treated differently once they are on "zhenban": "niurou" is worked with stir and a
// tool, "huluobo" is cut, "yangcong" goes straight on to a plate, and "xilanhua" is rubbed and has
// no bring after it. 279 and 281 share the target "panzi3".
const StageTable kPreparing("NiuPai1View", {
                                               {274, bring("cailiao/niurou", "zhenban")},
                                               {275, stir("chuizi", "qie/niurou/niupai", {-0.35f, 0.13f}, 130)},
                                               {276, bring("qie/niurou/niurou", "panzi1", kAtFinger)},
                                               {277, bring("cailiao/huluobo", "zhenban")},
                                               {278, cut("qie/huluobo/jindu/*")},
                                               {279, bring("qie/huluobo/huluobo_pian", "panzi3", kAtFinger)},
                                               {280, bring("cailiao/yangcong", "zhenban")},
                                               {281, bring("qie/yangcong/@0", "panzi3", kAtFinger)},
                                               {282, bring("cailiao/xilanhua", "zhenban")},
                                               {283, rub("qie/xilanhua/xilanhua/!gen")},
                                           });

// "luzao/luzao" is tapped four times, in two pairs: 291 and 293 enclose holdHeat, while 297 and
// 316 enclose the work with "chaoguo". 291 stands between 285 and 287, so the list is not sorted
// by number. The items move through the groups "cailiao1" to "cailiao4", and the five brings from
// the last group share kSpatulaTip.
const StageTable kBoiling("NiuPai2View", {
                                             {285, bring("cailiao/cailiao1/shui", "guo/guo")},
                                             {291, tapOn("luzao/luzao")},
                                             {287, bring("cailiao/cailiao1/huluobo", "guo/guo")},
                                             {289, bring("cailiao/cailiao1/xilanhua", "guo/guo")},
                                             {292, holdHeat(0.51f, 0.85f)},
                                             {293, tapOn("luzao/luzao")},
                                             {295, scoop("cailiao/cailiao2/shao", "guo/guo", "cailiao/cailiao2/panzi")},
                                             {297, tapOn("luzao/luzao")},
                                             {298, bring("cailiao/cailiao3/you", "chaoguo")},
                                             {300, bring("cailiao/cailiao3/yangcong", "chaoguo")},
                                             {302, stir("cailiao/cailiao3/chanzi", "chao")},
                                             {304, bring("cailiao/cailiao4/hujiao", "chaoguo", kSpatulaTip)},
                                             {306, bring("cailiao/cailiao4/tang", "chaoguo", kSpatulaTip)},
                                             {308, bring("cailiao/cailiao4/liaojiu", "chaoguo", kSpatulaTip)},
                                             {310, bring("cailiao/cailiao4/jiangyou", "chaoguo", kSpatulaTip)},
                                             {312, bring("cailiao/cailiao4/shui", "chaoguo", kSpatulaTip)},
                                             {316, tapOn("luzao/luzao")},
                                         });

// "cailiao/muchan" is used twice in different ways: 326 brings it to "chaoguo", and 331 scoops
// with it from there to "chengpin/chengpin". 332 aims at that same target, so it follows the
// scoop. 320 and 330 tap one node, before and after the frying.
const StageTable kFrying("NiuPai3View", {
                                            {318, bring("cailiao/you", "chaoguo")},
                                            {320, tapOn("luzao/luzao")},
                                            {321, bring("cailiao/niupai", "chaoguo")},
                                            {324, tapOn("mianban/shang")},
                                            {326, bring("cailiao/muchan", "chaoguo", kSpatulaTip)},
                                            {329, tapOn("mianban/xia")},
                                            {330, tapOn("luzao/luzao")},
                                            {331, scoop("cailiao/muchan", "chaoguo", "chengpin/chengpin", kSpatulaTip)},
                                            {332, bring("cailiao/jiang", "chengpin/chengpin")},
                                        });

}  // namespace
}  // namespace robot
