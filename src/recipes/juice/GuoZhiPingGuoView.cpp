/*
 * Plays the preparing of the apple: it is peeled by rubbing, turned by tracing a line, and then
 * quartered. The upright and the lying apple are separate nodes, swapped when quartering begins.
 * What makes the knife shake also changes on the way: it is switched off for the turn and back on
 * for the quartering.
 */
#include "engine/widgets/LoadingBar.h"
#include "recipes/juice/MiniGames.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kPeel{342};
constexpr GAME_STEP kTurn{343};
constexpr GAME_STEP kQuarter{344};
constexpr GAME_STEP kDone{345};

}  // namespace

void GuoZhiPingGuoView::onRun() {
  open("vx_csb/CF_guozhi_pingguo.csb", {"guapidao", "jindutiao", "xuanzhuan", "pingguo_heng", "jindu/*"}, kPeel);
  ui<LoadingBar>("jindutiao/bar").setPercent(0);
}

void GuoZhiPingGuoView::decodeStep() {
  switch (step) {
    case kPeel:
      popIn("jindutiao");
      return askToPeel();
    case kTurn:
      popOut("jindutiao");
      shakeWhenUnwanted({});  // The finger may come down anywhere, even on the knife.
      return askToTrace({.line = "xuanzhuan", .advance = Advance::OnRelease, .next = kQuarter});
    case kQuarter:
      sounds().playClickToolDouDou();
      // Undoes the empty list set in kTurn, so the knife shakes again when it is not wanted.
      shakeWhenUnwanted("dao");
      conceal("pingguo");
      // The lying apple must be in place before askToQuarter is given its node to cut.
      reveal("pingguo_heng");
      return askToQuarter("pingguo_heng", "jindu/*", Hint::HandAbove, kDone);
    case kDone:
      return finish();
  }
}

// Each piece of "pi" is rubbed off with the peeler, and the bar follows the progress. The guide on
// the apple is added only when the peeler is taken, and the peeler is put away once the rubbing is
// over.
void GuoZhiPingGuoView::askToPeel() {
  const Use peeler{.item = "guapidao",
                   .hint = Hint::SlideIn,
                   .drag = {.anchor = {0.74f, 0.4f}},
                   .tip = {-0.46f, 0.13f},
                   .onTake = [this] { hands().addGuideHeadZuoYou(ui("pingguo")); }};
  // The peel moves up and to the left and fades in the same 0.3 seconds.
  const auto curlAway = [](Node& peel) { peel.run(together({moveBy(0.3f, {-200, 200}), fadeTo(0.3f, 0)})); };
  askToRub({.pieces = "pi/*",
            .tool = peeler,
            .takeOff = curlAway,
            .bar = "jindutiao/bar",
            .then = [this] { useUp(ui("guapidao")); },
            .next = kTurn});
}

}  // namespace game
