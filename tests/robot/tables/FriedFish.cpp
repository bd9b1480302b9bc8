/*
 * Gives the gestures for four views, numbered from 162 to 207 with no number used twice. Most
 * entries are built from paths alone. The exception is turnAPiece, which has to look at the layout
 * while it runs, because the piece it needs is known only then.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

// Works on one piece for each call: takes the tool, picks the first visible child of
// "chaoguo/yupai" and steers to it. If take fails, it returns at once and sends no lift of its
// own.
void turnAPiece(Node& layout) {
  if (!take(layout, "cailiao/cailiao2/jiazi")) return;
  const std::vector<Node*> pieces = layout.at("chaoguo/yupai").children();
  const auto raw = std::ranges::find_if(pieces, &Node::isVisible);
  wait(0.4);
  note("-during");
  // The piece was chosen before the wait of 0.4 seconds, or 24 frames. With none visible the
  // steering is skipped, but the finger is still lifted below.
  if (raw != pieces.end()) steer(**raw, {-0.62f, -0.07f});
  up();
}

// "kai" and "guan" are separate nodes, tapped before and after the scrub.
const StageTable kWashing("JianSanWenYu1View", {
                                                   {162, bring("yupai", "yupai_xi")},
                                                   {163, tapOn("kai")},
                                                   {164, scrub("yupai_xi", 128)},
                                                   {165, tapOn("guan")},
                                               });

// The first two items follow one pattern: bring to "zhenban", cut, then bring the result to a
// plate with kAtFinger. The third is only brought, and the next number, 174, stands in the table
// for JianSanWenYuSuanView.
const StageTable kCutting("JianSanWenYu2View", {
                                                   {167, bring("cailiao/yupai", "zhenban")},
                                                   {168, cut("yupai/jindu/*")},
                                                   {169, bring("yupai/yupai/@0/@0", "panzi1", game::kAtFinger)},
                                                   {170, bring("cailiao/ningmeng", "zhenban")},
                                                   {171, cut("ningmeng/jindu/*")},
                                                   {172, bring("ningmeng/ningmeng_kai/@0", "panzi2", game::kAtFinger)},
                                                   {173, bring("cailiao/suan", "zhenban")},
                                               });

const StageTable kGarlic("JianSanWenYuSuanView",
                         {{174, rub("pi/*")}, {176, rub("ban/*")}, {179, trace("jindu")}, {181, trace("jindu_pi")}});

// The first tap is on "guo/luzao" and the last on "guo/luzao_kai". 197 names a function instead of
// a path, and the tools change from "cailiao1" to "cailiao2" after 191.
const StageTable kFrying("JianSanWenYu3View", {
                                                  {185, bring("cailiao/cailiao1/you", "chaoguo")},
                                                  {187, tapOn("guo/luzao")},
                                                  {188, bring("cailiao/cailiao1/suan", "chaoguo")},
                                                  {190, stir("cailiao/cailiao1/chanzi", "chao")},
                                                  {191, bring("cailiao/cailiao1/yupai", "chaoguo")},
                                                  {194, tapOn("mianban/shang")},
                                                  {197, turnAPiece},
                                                  {198, bring("cailiao/cailiao2/liaojiu", "chaoguo")},
                                                  {200, bring("cailiao/cailiao2/hujiao", "chaoguo")},
                                                  {202, bring("cailiao/cailiao2/ningmeng", "chaoguo")},
                                                  {204, bring("cailiao/cailiao2/jiaoyan", "chaoguo")},
                                                  {207, tapOn("guo/luzao_kai")},
                                              });

}  // namespace
}  // namespace robot
