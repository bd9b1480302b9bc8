/*
 * Shows a picture of the main layer inside a stretched layout, with buttons that pass it on to the
 * host. The banner and the effect layer are hidden on entering and come back on leaving. Closing
 * slides the popup one window width to the right before it is removed.
 */
#include "app/bar/PrintScreenView.h"

#include "ads/SDKManager.h"
#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "app/bar/PrintScreenManager.h"
#include "framework/SUIView.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace game {

void PrintScreenView::onRun() {
  effects().addPrintScreen();
  after(0.2f, [] { EffectLayer::getInstance()->setVisible(false); });
  sounds().playEffect("printscreen/xiangji.mp3");

  Node* backdrop = addChild(create<Sprite>("printscreen/printscreen_alpha_bg.png"));
  backdrop->setPosition(director().windowSize().centre());
  backdrop->setScale(ScreenManager::getScreenBigScale({1024, 680}));
  const Vec2 stretch = loadUI("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_STRETCH, {680, 1024}).scale();
  // Needs the layout to be loaded, because the capture is hung into its "png" node and measured
  // against "core".
  addCapture();

  setModal(true);
  addButton(
      "close", [this] { slideAway(); }, kQuietButton);
  addButton("email", [] { PrintScreenManager::getInstance()->sendEmailPrintScreen(); }, {.pop = 0});
  addButton("photo", [] { PrintScreenManager::getInstance()->savePrintScreen(); }, {.pop = 0});
  // The buttons keep their shape, however unevenly the layout is stretched.
  const float even = std::min(stretch.x, stretch.y);
  // Cancels the uneven part of the stretch: at 1.5 by 1.2 the buttons get 0.8 by 1, so both axes
  // end up at 1.2.
  for (const char* button : {"close", "email", "photo"}) ui(button).setScale({even / stretch.x, even / stretch.y});
}

void PrintScreenView::addCapture() {
  const Rect frame = ui("core").box();
  const Size window = director().windowSize();
  Node* capture = ui("png").addChild(PrintScreenManager::getInstance()->printScreen());
  capture->setName("print_screen");
  capture->setPosition(ui("png").size().centre());
  // The capture is as large as the window, so a frame 512 wide in a window 1024 wide gives a scale
  // of 0.5.
  capture->setScale({frame.width / window.width, frame.height / window.height});
}

void PrintScreenView::onEnter() {
  SDKManager::getInstance()->hideBanner();
  EffectLayer::getInstance()->setVisible(false);
  listenForTouches(kScreenshotPriority);
}

void PrintScreenView::onExit() {
  SDKManager::getInstance()->showBanner();
  EffectLayer::getInstance()->setVisible(true);
}

void PrintScreenView::slideAway() {
  clearEvent(true);
  sounds().playAddTool();
  run(sequence({moveTo(0.5f, director().windowSize().at({1, 0})), removeSelf()}));
}

}  // namespace game
