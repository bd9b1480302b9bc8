// The first scene: the logo, and up to 7 s of waiting for the host's app-open ad.
#pragma once

#include "ads/SDKManager.h"
#include "framework/BaseView.h"

namespace game {

class LogoView : public BaseView, public OpenAdListener {
 public:
  void addOpenSuccess() override;
  void addOpenFail() override;
  /// Leaves for the title screen.
  void addLogo() override;

 private:
  void onRun() override;
  void addOpen();
  void showProgress(int percent);
  void stopWaiting();

  bool leaving_ = false;
  Node* loaderNode_ = nullptr;
};

}  // namespace game
