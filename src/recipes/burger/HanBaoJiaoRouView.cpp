/*
 * Runs the grinder popup: a touch that begins on the crank lets each later move turn it and push
 * the progress bar. The bar's x scale is the record of how much is ground; the mince grows and the
 * chunks shrink with it. The popup finishes on a release, once the bar is full.
 */
#include "recipes/burger/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr float kDegreesPerMove = 10;
/// In single precision a hundred of these fall just short of 1, so the pork is ground with the 101st.
constexpr float kProgressPerMove = 0.01f;
constexpr float kFullHopperScale = 0.62f;

}  // namespace

void HanBaoJiaoRouView::onRun() {
  loadPopup("vx_csb/CF_hanbao_jiaorou.csb");
  ui("kuang/rou").setScale(0);
  conceal("kuang/rou_chu");
  ui("jindu/tiao").setScaleX(0);
  Node& crank = ui("kuang/yaogan");
  after(kAfterOpening, [&crank] { hands().addXuanZhuanGuideHead(crank); });

  const auto finishIfGround = [this](const Touch&) {
    if (ui("jindu/tiao").scale().x < 1) return;
    hands().removeGuideHead();
    finish();
  };
  addTask({.began = [&crank](const Touch& touch) { return getIsClickNode(&crank, touch.location); },
           .moved = [this](const Touch&) { grind(); },
           .ended = finishIfGround});
}

void HanBaoJiaoRouView::grind() {
  Node& crank = ui("kuang/yaogan");
  crank.setRotation(std::fmod(crank.rotation() + kDegreesPerMove, 360.f));
  reveal("kuang/rou_chu");
  Node& bar = ui("jindu/tiao");
  // The crank still turns on a full bar. The clamp below ends at exactly 1, which this test and
  // the one on release rely on.
  if (bar.scale().x >= 1) return;
  const float ground = std::min(1.f, bar.scale().x + kProgressPerMove);
  bar.setScaleX(ground);
  ui("kuang/rou").setScale(ground);
  ui("kuang/roukuai").setScale((1 - ground) * kFullHopperScale);
  sounds().playTimeEffect("VX/CF/hanbaopai/jiaorou.mp3", 1);
}

}  // namespace game
