// The popup that shows what upgrading a plot or pen does to its grow time, and sells the upgrade.
#pragma once

#include "framework/BaseView.h"

namespace game {

class ShengJiXinXiView : public BaseView {
 public:
  /// Times are seconds. The spent coins fly to `node`, or to the button when it is null; `callback` follows payment.
  void addInfo(int price, int timeNow, int timeAfter, Node* node, std::function<void()> callback);

 private:
  void onRun() override;
  void addXinShou();
  void buy();

  int price_ = 0;
  Weak<Node> coinTarget_;
  std::function<void()> callback_;
};

}  // namespace game
