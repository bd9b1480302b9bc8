// The growth markers, the floating harvest label and the flying gift box of the farm and the ranch.
#pragma once

#include "framework/BaseView.h"
#include "management/land/LandManager.h"

namespace game {

/// The layout's "jindu" holds a marker per plot or pen, tagged with its id.
class NongMuChangJinDuView : public BaseView {
 public:
  /// These two serve the markers' harvest and speed-up buttons.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  LandManager& manager() const { return manager_; }
  /// Runs once a speed-up is paid for.
  virtual void addJiaSu(int id) = 0;
  /// Harvests.
  virtual void addShuo(int id) = 0;

 protected:
  NongMuChangJinDuView(LandManager& manager, int speedUpPrice) : manager_(manager), speedUpPrice_(speedUpPrice) {}

  /// To be run once the layout is loaded.
  void onRun() override;

  /// The child of one of the layout's containers that belongs to a plot or pen.
  template <class T = Node>
  T& part(const std::string& container, int id) const {
    return ui<T>(container + "/#" + std::to_string(id));
  }

  void addJinDu(int id, int percent, int secondsLeft);
  void addShuoHuoFei(int ingredientId, int amount, const Node& from);
  /// A bought lock sign floats away.
  void addJieSuoFei(const Sprite& sign);
  /// Pays out the gift box if the point is on it, and tells whether it was.
  bool catchGiftBox(Vec2 point);
  /// Adds the gold and shows the amount at the node.
  static void payGold(int amount, const Node& at);

 private:
  void offerSpeedUp(int id);
  void harvestTapped(Node& marker);
  /// Arms the next gift box, and launches one.
  void addLiWuHe();
  void addLuWuHePao();

  LandManager& manager_;
  int speedUpPrice_;
};

}  // namespace game
