// The ranch's three care games. Each opens on the ranch's view and stays until it is won.
#pragma once

#include "management/land/CareToolView.h"

namespace game {

/// Spray the pests off the animal.
class MuChangShaChongView : public PestSprayView {
 public:
  MuChangShaChongView() : PestSprayView("vx_csb/MC_chuchong.csb", "chong") {}

  int getMuchang_id() const { return landId_; }
  void setMuchang_id(int id) { landId_ = id; }

 private:
  void onEnter() override;
  /// Shows the pen's animal.
  void addShenTi();
};

/// Sweep the dirt out of the pen.
class MuChangDaSaoView : public CareToolView {
 public:
  MuChangDaSaoView() : CareToolView({.tool = "saozhu", .targets = "kuang", .tip = {-0.21f, -0.31f}}) {}

  int getMuchang_id() const { return landId_; }
  void setMuchang_id(int id) { landId_ = id; }

 private:
  void onRun() override { loadPopup("vx_csb/MC_dasao.csb"); }
  void onToolTaken(Sprite& copy) override;
  void onTargetHit(Sprite& dirt) override;
  void reward() override;
};

/// Crank the pump to change a pond's water. The growth bonus is for finishing before the countdown does.
class MuChangHuanShuiView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  int getMuchang_id() const { return penId_; }
  void setMuchang_id(int id) { penId_ = id; }

 private:
  void onRun() override;
  /// One tick of the countdown.
  void addShiJian();
  void setProgress(float percent);
  float progress() const;

  int countdown_ = 20;
  int penId_ = 0;
};

}  // namespace game
