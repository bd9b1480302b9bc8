// The sign-in calendar, which stamps the latest day as it opens.
#pragma once

#include "framework/BaseView.h"

namespace game {

class DailyView : public BaseView {
 private:
  void onRun() override;
  void initFlag();
};

}  // namespace game
