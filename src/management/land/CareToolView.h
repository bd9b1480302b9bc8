// The care games in which a tool is dragged over things until none is left.
#pragma once

#include "framework/DropView.h"

namespace game {

/// It opens on its scene's view, and has no way out but to win.
class CareToolView : public DropView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  struct Setting {
    const char* tool;
    const char* targets;  ///< The container of what has to go; each is at opacity 255 until it is hit.
    Vec2 tip;             ///< The tool's working point, in fractions of its size from its middle.
  };

  explicit CareToolView(const Setting& setting) : setting_(setting) {}

  std::vector<Node*> targets() const { return ui(setting_.targets).children(); }

  int landId_ = 0;

 private:
  virtual void onToolTaken(Sprite& copy) = 0;
  virtual void onTargetHit(Sprite& target) = 0;
  virtual void onToolReleased() {}
  /// Runs when the won game has closed.
  virtual void reward() = 0;

  Setting setting_;
};

/// The pest game of both the farm and the ranch. Pests with the same tag vanish together.
class PestSprayView : public CareToolView {
 protected:
  PestSprayView(const char* file, const char* pests)
      : CareToolView({.tool = "shachongji", .targets = pests, .tip = {-0.5f, 0.5f}}), file_(file) {}

 private:
  void onRun() override;
  void onToolTaken(Sprite& copy) override;
  void onTargetHit(Sprite& pest) override;
  void onToolReleased() override;
  void reward() override;

  const char* file_;
};

}  // namespace game
