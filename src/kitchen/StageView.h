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

  // Asking the player.
  void askToUse(Use use);
  void askToBring(Bring bring);
  /// Brings cut food, under the finger itself, to its plate, where it drops in as `plated`. The recipe gives the hint.
  void askToPlate(Bring bring, const Nodes& plated);
  void askToTap(Tap tap);
  void askToCut(Cut cut);
  /// Cuts `food` into halves, of which the one tagged like the line moves left, and then across with the line tagged 3,
  /// which lifts the halves' children of that tag.
  void askToQuarter(const Nodes& food, const Nodes& lines, Hint hint, GAME_STEP next);
  void askToTrace(Trace trace);
  void askToRub(Rub rub);
  void askToTurn(Turn turn);
  void askToScoop(Scoop scoop);
  void askToStir(Stir stir);
  void addTask(Task task);
  /// For the whole stage: these shake when touched in a step that does not use them.
  void shakeWhenUnwanted(const Nodes& tools);
  /// Opens a mini-game on the stage. `onFinish` runs as it begins to close, and `next` follows when it is gone.
  void openMiniGame(MiniGameView* game, GAME_STEP next, Callback onFinish = nullptr);

  // The stove "luzao" and the heat panel "mianban".
  void askToSwitchOn(GAME_STEP next, const char* sound = kStoveKnobSound);
  /// By a tap on the flame.
  void askToSwitchOff(GAME_STEP next, const char* sound = kStoveKnobSound);
  void showHeatPanel();
  /// Lets "shang" (up) or "xia" (down) be tapped in this step.
  void allowHeatButton(const char* button, Callback onChange = nullptr);
  /// Points at the one button that leads to `level`, and goes on when it is reached.
  void askToSetHeat(int level, GAME_STEP next);
  /// Brings out the gauges and the panel, and puts them away at the end.
  void askToHoldHeat(HoldHeat hold);

  // Letting things happen.
  void goOnAfter(float seconds, GAME_STEP next);
  /// Runs `then`, and changes to `next` if there is one.
  void goOn(const Callback& then, NextStep next);
  void playClip(Clip clip);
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
  /// Shows them, falling from 100 above.
  void dropIn(const Nodes& nodes) const;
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
  /// Those of the nodes that carry the tag.
  std::vector<Node*> tagged(const Nodes& nodes, int tag) const;

  // The running drag.
  /// Puts the item, and its shadow, at opacity 0: the drag's end shows them again, unseen.
  static void useUp(Node& item);
  void hideCopy() const;
  bool isCopyVisible() const { return isDragging() && getDropingView()->isVisible(); }
  /// Shows the copy again afterwards, if that same drag is still on.
  void hideCopyFor(float seconds);

  /// 0 to 5.
  int heatLevel = 0;

 private:
  void leaveStep() override;
  bool hasPopup() const;
  bool shakeUnwantedTool(Vec2 point);
  void showHint(Node& item, Hint hint);
  void pointAtHeatButton(const char* button);
  void tickThermometer(const HoldHeat& hold);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::shared_ptr<Task> heldTask_;  ///< The one that has the touch; null once its step is over.
  std::vector<Node*> shakers_;
};

}  // namespace game
