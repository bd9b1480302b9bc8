// The base of the mini-games in which a mixer is moved about in a bowl until a bar is full.
#pragma once

#include "kitchen/MiniGameView.h"

namespace game {

class JiaoBanView : public MiniGameView {
 protected:
  /// A subclass loads its layout and then calls this.
  void onRun() override;
  /// Called on every move of the mixer. When the bowl is done the subclass calls `addEndAction(true)`.
  virtual void addJinDu() {}
  /// The mixer's sound and swirl. With `finished` the bar is full, the mixer leaves, and the release closes the
  /// mini-game.
  void addStartAction();
  void addEndAction(bool finished);

 private:
  void moveMixer(const Touch& touch);

  bool finished_ = false;
};

}  // namespace game
