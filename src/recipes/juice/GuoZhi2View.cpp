/*
 * Takes the fruit to the board, hands over to that fruit's own mini-game, and then has the cut
 * pieces carried to the plate. The mini-game is given kTakePieces as the step to come back to,
 * which reveals the pieces that onRun concealed.
 */
#include "recipes/juice/Stages.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeFruit{341};
// The numbers between 341 and 362 are the steps of the four mini-games, 342 to 361.
constexpr GAME_STEP kTakePieces{362};

}  // namespace

void GuoZhi2View::onRun() {
  loadUI("vx_csb/CF_guozhi_2.csb");
  fruit_.showAloneIn(ui("panzi"));
  conceal({"zhenban/*", "chengpin", "chengpin/*"});
  goOnAfter(kAfterSwap, kTakeFruit);
}

void GuoZhi2View::decodeStep() {
  switch (step) {
    case kTakeFruit:
      // makeMiniGame is null in a default Fruit, so this step needs a dish from the fruit table.
      return askToBring({.item = fruit_.in("panzi"),
                         .target = "zhenban",
                         .hint = Hint::DragHand,
                         .drag = {.scale = 0.8f},
                         .onArrive = [this](Node&) { openMiniGame(fruit_.makeMiniGame(), kTakePieces); }});
    case kTakePieces:
      reveal(fruit_.in("zhenban"));
      conceal("panzi");
      reveal("chengpin");
      // The anchor comes from the fruit's table row: grapes are held at (0.59, 0.28), the other
      // three at (0.42, 0.69).
      return askToBring({.item = fruit_.in("zhenban"),
                         .target = "chengpin",
                         .hint = Hint::DragHand,
                         .drag = {.scale = 0.8f, .anchor = fruit_.grip},
                         .tip = kAtFinger,
                         .onArrive = [this](Node&) { dropIn(fruit_.in("chengpin")); },
                         .advance = Advance::OnRelease,
                         .next = STEP_GUOZHI_END2});
    case STEP_GUOZHI_END2:
      return finishStage();
  }
}

}  // namespace game
