#include "kitchen/StepView.h"

#include "services/SoundManager.h"

namespace game {

void StepMachine::changeStep(GAME_STEP next) {
  leaveStep();
  step = next;
  decodeStep();
}

void StepMachine::addClickNOAction(Node& node) {
  // Only an earlier shake is stopped: whatever else moves the tool may be what leads to the next step.
  constexpr int kShakeTag = 1;
  sounds().playEffect("cuowutishi.mp3");
  node.stopAction(kShakeTag);
  node.run(sequence({repeat(2, sequence({rotateTo(0.2f, 20), rotateTo(0.2f, -20)})), rotateTo(0.1f, 0)}), kShakeTag);
}

}  // namespace game
