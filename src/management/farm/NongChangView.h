// The farm scene: six plots in which crops grow, with the farm's steps of the tutorial.
#pragma once

#include "management/land/LandView.h"

namespace game {

class NongChangView : public LandView {
 public:
  NongChangView();

  bool onTouchBegan(const Touch& touch) override;
  void addShengJi() override;
  void addShuo(int id) override;
  void onStocked(int id) override;

  /// The picture of a crop at stage 1 (young), 2 (half grown) or 3 (ripe).
  static std::string getCaiImage(int kind, int stage);

 private:
  void onRun() override;
  void refresh() override { addCai(true); }
  void showGround(const Land& plot) override;
  void openShop(Node& soil) override;
  void showCareRequest(Node& bubble) override;
  void startCare(const std::string& care, int id) override;
  bool isLessonShowing() const override;
  void endLesson() override;
  bool isCareEventForced() const override { return isLessonShowing(); }
  void onUpgraded() override { addXinShou(); }

  /// Starts the crops' sway.
  void addCaiHuang();
  /// Shows every crop and marker. `fromRefresh` is false right after planting, when the new crop pops up.
  void addCai(bool fromRefresh);
  void showCrop(const Land& plot, bool fromRefresh);
  void addShouHuoCai(const Sprite& crop);

  // Watering and fertilising.
  void addShuiAction(int id);
  void addShuiEnd(int id) { finishCare(id); }
  void addFeiLiaoAction(int id);
  void addFeiLiaoEnd(int id) { finishCare(id); }

  /// Rings whatever the main tutorial asks for on the farm.
  void addXinShou();
  /// The node that the touch takes if it is the one the tutorial waits for; the tutorial then moves on.
  Node* takeTutorialTouch(Vec2 point);
};

}  // namespace game
