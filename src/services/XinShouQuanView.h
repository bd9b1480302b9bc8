// The tutorial's ring with its speech bubble. Touches pass through it.
#pragma once

#include "framework/BaseView.h"

namespace game {

class XinShouQuanView : public BaseView {
 public:
  void addQuan(const std::string& textKey, int bubble, bool ring, bool arrow);

 private:
  void onRun() override;
};

}  // namespace game
