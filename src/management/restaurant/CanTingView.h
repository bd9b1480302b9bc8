// The restaurant: the dining room with its decoration, the customers who come and go, and the end of each day.
#pragma once

#include "framework/BaseView.h"

namespace game {

class CanTingCanView;
class GuKeView;

class CanTingView : public BaseView {
 public:
  /// The restaurant on screen, or null in any other scene.
  static CanTingView* current();

  bool onTouchBegan(const Touch& touch) override;
  CanTingCanView& counter() const { return *canView_; }
  /// Who waits for that dish at the table under a point of the window, or null.
  GuKeView* customerWaitingFor(int dish, Vec2 point) const;

  /// One attempt to let a customer in.
  void addGuKeAction();
  void addGuKeJinLaiAction(int id);
  /// Seats everyone who waits and has no figure yet. `id` has just come in; 0 when the scene is rebuilt.
  void addGuKe(int id);
  /// The customer pays and walks out.
  void addGuKeLiKaiAction(int id, Node& chair);
  /// Ends the day if its last customer has gone.
  void addGuKeBoCi();
  void addDay();
  /// Freezes the room for good, behind the level-up popup.
  void addPause();

  /// Each shows the chosen style of one decoration, with a sound if the player has just `picked` it.
  void addZhuangXiuMen(bool picked);
  void addZhuangXiuPenZai(bool picked);
  void addZhuangXiuQiang(bool picked);
  void addZhuangXiuDiBan(bool picked);
  void addZhuangXiuDiTan(bool picked);
  void addZhuangXiuChuang(bool picked);
  void addZhuangXiuZhuoYi(bool picked);

 private:
  void onRun() override;
  Node* freeChair() const;
  bool isRoomEmpty() const;

  CanTingCanView* canView_ = nullptr;
};

}  // namespace game
