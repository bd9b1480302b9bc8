// The onion: cut off its ends, turn it, halve it, rub the skin off and slice it.
#pragma once

#include "kitchen/MiniGameView.h"

namespace game {

class YangCongPiView : public MiniGameView {
  void onRun() override;
  void decodeStep() override;
  void cutOffEnd(int tag);
  void partHalves();
  void askToRubSkinOff();
  /// The slice that a half's rubbing hint stands on.
  Node& hintPlace(int half) const;
};

}  // namespace game
