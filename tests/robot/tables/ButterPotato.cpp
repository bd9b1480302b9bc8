/*
 * Lists the gestures for four views, three with numbers that run on from 2 to 28 and one with a
 * single step numbered 1. The numbers have gaps, so a step cannot be told from its place in the
 * list. Paths are looked up in the layout of the view that the table names.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

// 2 and 3 share one pattern, as the same move is made twice. 9 hands over a list of two paths
// where the others give one.
const StageTable kCutting("HuangYouTuDou1View",
                          {
                              {2, bring("pi/panzi/tudou*", "pi/zhenban")},
                              {3, bring("pi/panzi/tudou*", "pi/zhenban")},
                              {4, cut("pi/jindu/*")},
                              {6, trace("kaopan/jindu/jindu1")},
                              {8, cut("kaopan/jindu/jindu2")},
                              {9, bring({"pi/zhenban/tudou1/@0", "pi/zhenban/tudou2/@0"}, "kaopan/kaopan")},
                          });

// "kaiguan" is tapped at 16 and again at 19, and 20 traces the same path as 11.
const StageTable kOven("HuangYouTuDou2View", {
                                                 {11, trace("jindu/jindu1")},
                                                 {14, trace("jindu/jindu2")},
                                                 {16, tapOn("kaiguan")},
                                                 {19, tapOn("kaiguan")},
                                                 {20, trace("jindu/jindu1")},
                                             });

const StageTable kDressing("HuangYouTuDou3View", {
                                                     {24, bring("hujiao", "chengpin")},
                                                     {26, tapOn("peigen")},
                                                     {28, bring("huangyou", "chengpin")},
                                                 });

const StageTable kBacon("HuangYouTuDouPeiGenView", {{1, cut("jindu/*")}});

}  // namespace
}  // namespace robot
