// Asking the player for a rating: the title screen's button, and a prompt with its saved record.
#pragma once

#include "framework/SUIView.h"

namespace game {

/// Opens the host's rating page and tells the ad server.
class RateUsView : public BaseView {
  void onRun() override;
};

/// The rating prompt's record.
class PingFenManager : public Singleton<PingFenManager> {
 public:
  int getChuXianLevel() const { return chuXianLevel_; }
  void setChuXianLevel(int level) { chuXianLevel_ = level; }
  /// The player chose to rate.
  bool getIsPingFen() const { return isPingFen_; }
  void setIsPingFen(bool rated) { isPingFen_ = rated; }

 private:
  int chuXianLevel_ = 0;
  bool isPingFen_ = false;
};

/// The rating prompt.
class PingFenView : public SUIView {
  void onRun() override;
};

}  // namespace game
