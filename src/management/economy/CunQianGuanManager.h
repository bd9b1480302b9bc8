// The piggy bank, which grows with every dish served and is emptied for a video.
#pragma once

#include "framework/Game.h"

namespace game {

class CunQianGuanManager : public Singleton<CunQianGuanManager> {
 public:
  int getCunQianGuanQian() const { return savings_; }
  void setCunQianGuanQian(int savings) { savings_ = savings; }

  /// A dish was served.
  void addLiaoLi();
  /// The savings were paid out: starts again from the level's base amount.
  void addLingQu();

 private:
  int savings_ = 0;
};

}  // namespace game
