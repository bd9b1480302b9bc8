// The base of every cooking stage and mini-game. Its `decodeStep` reads like the recipe: it asks for one thing per
// step, and this class shows the hints, follows the touches and goes on to the next step.
#pragma once

#include "kitchen/Steps.h"

namespace game {

class MiniGameView;

/// What is asked for lasts until the step changes. A stage takes no touch while one of its popups is there.
class StageView : public StepView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  /// Seconds before the first step: stage 1 waits for the loading screen, the others for the black between stages.
  static constexpr float kAfterLoading = 2;
  static constexpr float kAfterSwap = 1;
  static constexpr int kFullHeat = 5;

  // Asking the player.
  void askToUse(const Use& use);
  void askToBring(const Bring& bring);
  /// Brings cut food, under the finger itself, to its plate, where it drops in as `plated`. The recipe gives the hint.
  void askToPlate(Bring bring, const Nodes& plated);
  /// Brings raw food, after the drag hand, to the board, where it drops in as `onBoard`.
  void askToLayOut(const Nodes& food, const Nodes& board, const Nodes& onBoard, GAME_STEP next);
  /// Brings something, after the drag hand, to where it opens a mini-game; the rest is as with `openMiniGame`.
  template <class MiniGame>
  void askToOpen(Bring bring, GAME_STEP next, const Callback& onFinish = nullptr) {
    bring.hint = Hint::DragHand;
    bring.onArrive = [this, next, onFinish](Node&) { openMiniGame(create<MiniGame>(), next, onFinish); };
    askToBring(bring);
  }
  void askToTap(const Tap& tap);
  void askToCut(const Cut& cut);
  /// Cuts `food` into halves, of which the one tagged like the line moves left, and then across with the line tagged 3,
  /// which lifts the halves' children of that tag.
  void askToQuarter(const Nodes& food, const Nodes& lines, Hint hint, GAME_STEP next);
  void askToTrace(const Trace& trace);
  void askToRub(Rub rub);
  void askToTurn(const Turn& turn);
  void askToScoop(const Scoop& scoop);
  void askToStir(const Stir& stir);
  void addTask(Task task);
  /// For the whole stage: these shake when touched in a step that does not use them.
  void shakeWhenUnwanted(const Nodes& tools);
  /// Opens a mini-game on the stage. `onFinish` runs as it begins to close, and `next` follows when it is gone.
  void openMiniGame(MiniGameView* game, GAME_STEP next, Callback onFinish = nullptr);

  // The stove and the heat panel "mianban".
  /// The knob lights the stove; most stages put it out by a tap on the flame.
  void askToTapKnob(GAME_STEP next);
  void askToTapFlame(GAME_STEP next);
  /// Goes on when the panel has grown.
  void bringHeatPanel(GAME_STEP next);
  /// Points at the one button that leads to `level`, and goes on when it is reached.
  void askToSetHeat(int level, GAME_STEP next);
  /// Brings out the gauges and the panel, and puts them away at the end.
  void askToHoldHeat(HoldHeat hold);
  /// Brings out the bar "jindu", which fills by itself.
  void fillBarIn(float seconds);
  /// Replaces the clip `warming` with the second-long clip of the water rising, and that with the looped one of it
  /// boiling. Both bear the name `boiling`.
  void comeToTheBoil(const char* warming, const char* boiling, const std::string& risingFile,
                     const std::string& boilingFile);

  // Letting things happen.
  void goOnAfter(float seconds, GAME_STEP next);
  /// Runs `then`, and changes to `next` if there is one.
  void goOn(const Callback& then, NextStep next);
  void playClip(Clip clip);
  /// The sounds of a clip in which an egg is knocked twice and breaks, at those seconds from now.
  void playEggSounds(float firstKnock, float secondKnock, float breaks);
  /// A clip that stays until `removeClip`.
  Node& addClip(const std::string& file, const std::string& name, bool loop, const std::string& animation = "");
  void removeClip(const std::string& name) { layout().removeChild(name); }
  /// One tray leaves to the right, and then the other comes from there: 2 s in all.
  void swapTrays(const Nodes& leaving, const Nodes& coming, NextStep next, Callback then = nullptr);
  /// Stages 1 and 2 end with the HUD's Next button; stage 3 hands back to the dish 3 s later.
  void finishStage();
  void finishDish();

  // Handling nodes.
  std::vector<Node*> all(const Nodes& nodes) const { return nodes.in(layout()); }
  Node& one(const Nodes& nodes) const { return *all(nodes).at(0); }
  /// The first of them that is hidden, or null.
  Node* firstHidden(const Nodes& nodes) const;
  /// Whether all of them are at opacity 0.
  bool areUsedUp(const Nodes& nodes) const;
  void reveal(const Nodes& nodes) const;
  void conceal(const Nodes& nodes) const;
  void setOpacityOf(const Nodes& nodes, int opacity) const;
  /// Shows them, falling from above.
  void dropIn(const Nodes& nodes, float height = 100) const;
  /// Swaps those of the `segments` that are tagged `firstTag` to `lastTag` for the hidden `slices` that are.
  void freeSlices(const Nodes& segments, const Nodes& slices, int firstTag, int lastTag) const;
  /// Grows from nothing, or shrinks to it, in 0.3 s.
  void popIn(const Nodes& nodes) const;
  void popOut(const Nodes& nodes) const;
  void fadeIn(const Nodes& nodes, float seconds) const;
  void shift(const Nodes& nodes, Vec2 offset, float seconds) const;
  /// Moves them by `offset` and then hides them.
  void slideOut(const Nodes& nodes, Vec2 offset, float seconds) const;
  /// For a node that is needed again: the same, after which it is back in its place, hidden.
  void sendOff(Node& node, Vec2 offset, float seconds, NextStep next = {});
  /// Fades it away along `offset` in 0.5 s; 0.1 s later it is back in its place, hidden.
  void liftOff(Node& node, Vec2 offset, NextStep next = {});
  /// Shows a node at `from` and moves it to where it was.
  void slideIn(const Nodes& node, Vec2 from, float seconds, NextStep next = {}, Callback then = nullptr);
  /// Those of the nodes that carry the tag, or one of a range of tags.
  std::vector<Node*> tagged(const Nodes& nodes, int tag) const { return tagged(nodes, tag, tag); }
  std::vector<Node*> tagged(const Nodes& nodes, int firstTag, int lastTag) const;

  // The running drag.
  /// Puts the item, and its shadow, at opacity 0: the drag's end shows them again, unseen.
  static void useUp(Node& item);
  void hideCopy() const;
  bool isCopyVisible() const { return isDragging() && getDropingView()->isVisible(); }
  /// Shows the copy again afterwards, if that same drag is still on.
  void hideCopyFor(float seconds);

  /// The group that holds the knob "luzao" and the flame "luzao_kai", and how a tap on them sounds.
  std::string stove = "luzao";
  const char* switchSound = kStoveKnobSound;

 private:
  static constexpr float kPopSeconds = 0.3f;

  void leaveStep() override;
  bool hasPopup() const;
  bool shakeUnwantedTool(Vec2 point);
  void showHint(Node& item, Hint hint);
  void showHeatPanel();
  /// Lets "shang" (up) or "xia" (down) be tapped in this step.
  void allowHeatButton(const char* button, Callback onChange = nullptr);
  void pointAtHeatButton(const char* button);
  void tickThermometer(const HoldHeat& hold);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::shared_ptr<Task> heldTask_;  ///< The one that has the touch; null once its step is over.
  std::vector<Node*> shakers_;
  int heatLevel_ = 0;
};

}  // namespace game
