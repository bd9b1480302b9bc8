// A view that is one button with a face for each language. It acts only if the touch also ends on it.
#pragma once

#include "framework/BaseView.h"

namespace game {

class LanguageButton : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override { return getIsClickNode(face_, touch.location); }

 protected:
  /// Shows only the child that is tagged with the current language.
  void addAction(Node& faces);
  virtual void onTap() = 0;

 private:
  Node* face_ = nullptr;
};

}  // namespace game
