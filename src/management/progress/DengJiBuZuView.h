// The popup that names the level at which something opens.
#pragma once

#include "framework/SUIView.h"

namespace game {

class DengJiBuZuView : public SUIView {
 public:
  void addDengJi(int level);

 private:
  void onRun() override;
};

}  // namespace game
