// One customer's figure: walking in, waiting with an order, eating, or walking out.
#pragma once

#include "framework/BaseView.h"

namespace game {

/// A seated figure is a child of its chair. Its upper body stands apart, in the room's layer above the tables.
class GuKeView : public BaseView {
 public:
  explicit GuKeView(int guKeId) : guKeId_(guKeId) {}
  int getGuKeId() const { return guKeId_; }

  /// Walking, seen from the front and from behind.
  void addZouLu();
  void addZouLuBei();
  /// Seated, with the order in a bubble.
  void addZuoXia(bool sound);
  /// Lets the seated figure drop onto its chair and the bubble pop up.
  void addZuoXiaFirst();
  /// Is served, eats for 2 s and then leaves.
  void addChi();
  void addLiKai();

 private:
  Node* createPose(const char* pose) const;
  void sit(const char* bodyPose);
  void addOrderBubble();

  int guKeId_;
  Weak<Node> bodyNode_;
};

}  // namespace game
