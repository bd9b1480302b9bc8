// The announcement of a new trophy, and the room in which the player arranges them.
#pragma once

#include "framework/BaseView.h"

namespace game {

/// Takes every touch, and leaves by itself after four seconds.
class TrophyOpenView : public BaseView {
 private:
  void onRun() override;
  void onJiangBei();
};

class TrophyView : public BaseView {
 public:
  /// Shows the trophies that are won, and the outlines of the others.
  void showOpenTrophy();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override { return trophyAt(touch.location) != nullptr; }

 private:
  void onRun() override;
  Node* trophyAt(Vec2 point) const;
};

}  // namespace game
