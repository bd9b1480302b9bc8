// The chef steps in front of the scene to say something; a tap on her bubble goes on with the tutorial.
#pragma once

#include "framework/BaseView.h"

namespace game {

class XinShouDuiHuaView : public BaseView {
 public:
  /// `target` is what the tutorial's current step points at once the chef has gone, if anything.
  explicit XinShouDuiHuaView(Node* target = nullptr) : target_(target) {}

  /// The entrance of the chef and her bubble.
  void addAction();
  /// Shows that text, or the greeting for an empty key.
  void addDuiHua(const std::string& textKey);

 private:
  void onRun() override;
  void goOn();

  Weak<Node> target_;
};

}  // namespace game
