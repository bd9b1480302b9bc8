// The cooking step machine: a view holds the number of its step, and setting one prepares it at once.
#pragma once

#include "framework/DropView.h"

namespace game {

/// Each dish owns a block of numbers and names its steps beside the code that runs them. Steps are never saved.
enum class GAME_STEP : int {};
constexpr GAME_STEP STEP_START{1};

class StepMachine {
 public:
  virtual ~StepMachine() = default;

  GAME_STEP getStep() const { return step; }
  /// The only way a step changes.
  void changeStep(GAME_STEP next);
  /// The shake of a tool that is touched at the wrong time.
  static void addClickNOAction(Node& node);

 protected:
  virtual void leaveStep() {}
  /// Prepares the step; a number that the view does not know does nothing.
  virtual void decodeStep() {}

  GAME_STEP step = STEP_START;
};

class StepView : public DropView, public StepMachine {};

}  // namespace game
