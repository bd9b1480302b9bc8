/*
 * Celebrates the cooked dish and books it while the popup is being set up, so the booking doesn't
 * wait for a button. Both buttons lead to `SCENE_CANTING`; the video's reward adds portions on the
 * way.
 */
#include "kitchen/popups/ZhiZuoJiaBeiView.h"

#include "app/ScreenManager.h"
#include "management/restaurant/CaiManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {

void ZhiZuoJiaBeiView::onRun() {
  loadPopup("vx_csb/ui_zhizuojiabei.csb");
  useEnglishArt(ui<Sprite>("jixu"), "ying/5.png");
  ui("shipin/cn").setVisible(isChinese());
  ui("shipin/en").setVisible(!isChinese());
  addButton("jixu", [] { changeScene(SCENE_CANTING); });
  addButton("shipin", [this] { RewardVideoManager::getInstance()->requestVideo(*this); }, {.pop = 0.85f});
  addXinXi();
  sounds().playEffect("VX/guzhang.mp3");
  for (const char* confetti : {"VX/caidai_texture.plist", "VX/caidai2_texture.plist"}) {
    particles().addParticle(confetti, director().windowSize().at({0.5f, 1}));
  }
  // Comes after `addXinXi`, which still has to ask which dish is being cooked.
  dishes().finishCooking();
}

void ZhiZuoJiaBeiView::addXinXi() {
  ui("guang").run(spin(3));
  ui<Sprite>("icon").setImage(dishPicture(dishes().getCai(dishes().getZhiZuoCai()).id));
}

void ZhiZuoJiaBeiView::addShiPin() {
  // `onRun` has booked the dish already, so this comes on top of it.
  dishes().addZhiZuo(false);
  changeScene(SCENE_CANTING);
}

}  // namespace game
