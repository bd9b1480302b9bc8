// A tool shelf of several pages, turned by swiping. The panels "tool1", "tool2", ... stand one screen apart.
#pragma once

#include "framework/shelf/ToolView.h"

namespace game {

class MoveToolView : public ToolView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override;

  /// Slides to the current page: with `animate` from where the pages are, else past all of them from the last.
  void initPage(bool animate);

  // Pages count from 1.
  int getMaxPage() const { return maxPage_; }
  void setMaxPage(int page) { maxPage_ = page; }
  int getCurrentPage() const { return currentPage_; }
  void setCurrentPage(int page) { currentPage_ = page; }
  /// The page that `decodePage` was last called for; 0 before the first.
  int getLastPage() const { return lastPage_; }
  void setLastPage(int page) { lastPage_ = page; }

 protected:
  void onEnter() override;
  /// Another page has come up.
  virtual void decodePage() {}

 private:
  void showDots();

  Weak<Node> dots_;
  int maxPage_ = 1;
  int currentPage_ = 1;
  int lastPage_ = 0;
};

}  // namespace game
