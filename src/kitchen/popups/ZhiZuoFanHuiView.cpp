/*
 * Puts a back button in the corner that opens the question about leaving. The question hides the
 * shared effect layer when it enters and shows it again when it exits, whichever button ended it.
 * Confirming changes to `SCENE_CANTING`.
 */
#include "kitchen/popups/ZhiZuoFanHuiView.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "services/LanguageManager.h"

namespace game {

void ZhiZuoFanHuiView::onRun() {
  loadUI("vx_csb/CF_zhizuofanhui.csb", ALIGN_LEFT_BOTTOM);
  // Moves the button in from the window's edge to where the safe area begins.
  setX(director().safeArea().x);
  addButton("fanhui", openPopup<QuXiaoZhiZuoView>);
}

void QuXiaoZhiZuoView::onRun() {
  loadPopup("vx_csb/ui_quxiaozhizuo.csb");
  useEnglishArt(ui<Sprite>("di"), "VX/UI/quxiaozhizuo/di_ying.png");
  useEnglishArt(ui<Sprite>("queren"), "VX/UI/quxiaozhizuo/queren_ying.png");
  addButton("close", [this] { close(); });
  addButton("queren", [] {
    changeScene(SCENE_CANTING);
    EffectLayer::getInstance()->setVisible(true);  // It holds only the loading screen now.
  });
}

void QuXiaoZhiZuoView::onEnter() {
  EffectLayer::getInstance()->setVisible(false);
  SUIView::onEnter();
}

void QuXiaoZhiZuoView::onExit() {
  EffectLayer::getInstance()->setVisible(true);
}

}  // namespace game
