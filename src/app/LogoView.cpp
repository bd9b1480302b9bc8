/*
 * Shows a progress bar that runs by the clock, not by real loading, while the host may open its
 * ad. The wait ends by the timer, a failed ad or the host's call of addLogo; all of them go
 * through addLogo to the title screen. Once leaving_ is set, late ad answers are ignored.
 */
#include "app/LogoView.h"

#include "app/ScreenManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace game {

void LogoView::onRun() {
  addChild(ReaderManager::getActionNodeFromStudio("loading/logo.csb", ALIGN_CENTER, SCALE_COVER, true))
      ->setName("__animate");
  loaderNode_ = &loadUI("loader/loading_open.csb", ALIGN_BOTTOM_CENTER);
  showProgress(0);
  SDKManager::getInstance()->hideBanner();
  addOpen();
}

void LogoView::addOpen() {
  // A hundred steps of 0.07 s make 7 s, so the bar is full just as the wait below runs out.
  run(repeat(100, sequence({delay(0.07f), call([this, percent = 0]() mutable { showProgress(++percent); })})));
  after(7, [this] { addLogo(); });
}

void LogoView::showProgress(int percent) {
  ui<LoadingBar>("bar").setPercent(static_cast<float>(percent));
  ui<Label>("jindu").setText(std::to_string(percent) + "%");
}

void LogoView::stopWaiting() {
  loaderNode_->setVisible(false);
  stopActions();
}

void LogoView::addLogo() {
  leaving_ = true;
  stopWaiting();
  after(1, [] {
    SDKManager::getInstance()->showBanner();
    changeScene(SCENE_HOME);
  });
}

void LogoView::addOpenSuccess() {
  if (leaving_) return;
  stopWaiting();
  SDKManager::getInstance()->showOpen();
}

void LogoView::addOpenFail() {
  if (!leaving_) addLogo();
}

}  // namespace game
