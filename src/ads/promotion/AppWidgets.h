// The small views that promote other apps from the edge of a screen.
#pragma once

#include "ads/promotion/KWAppBaseView.h"

namespace game {

/// The title screen's strip of tiles, with a button that opens the app wall.
class KWAppHomeView : public KWAppBaseNoSUIView {
 public:
  /// Unfolds the tiles.
  void addComeAction() override;

 protected:
  /// Turns the button's badge to its next face, every half second.
  void addGunDongAction();

 private:
  void onRun() override;
  /// Wiggles one tile after another.
  void addAction();

  int gunDongIndex_ = 0;
};

/// The strip's button alone, for the button bar.
class KWAppZhuAnNiuView : public KWAppHomeView {
 public:
  void changeLanguage();

 private:
  void onRun() override;
};

/// One rocking tile that shows another app every five seconds.
class KWAppDiTuView : public KWAppBaseNoSUIView {
  void onRun() override;
  void addAction();
};

/// A strip of tiles at the right edge, which can slide in and out.
class KWADAppView : public KWAppBaseView {
 public:
  void addComeAction() override;
  /// The view stays, out of sight.
  void addExitAction() override;

 private:
  void onRun() override;
};

}  // namespace game
