/*
 * Builds the title screen and leads from it to the restaurant. The entrance runs by timers: onRun
 * starts addStartAction after 1.5 s, and the end of its sequence starts the pulse in addAction.
 * The start button works apart from that chain and ends the screen through onStart.
 */
#include "app/HomeView.h"

#include "ads/promotion/AppWidgets.h"
#include "ads/promotion/PrivacyButtons.h"
#include "ads/promotion/RatingViews.h"
#include "app/LanguageViews.h"
#include "app/ScreenManager.h"
#include "services/EffectManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr const char* kLayout = "vx_csb/kaichang.csb";

void playTap() {
  sounds().playClickToolDouDou();
}

}  // namespace

void HomeView::onRun() {
  loadBackground("vx_csb/kaichang_bj.csb");
  loadUI(kLayout, ALIGN_BOTTOM_CENTER);
  addChild(create<KWAppHomeView>());
  addChild(create<RateUsView>());
  addChild(create<YinSiZhengCeShuPingView>());
  addChild(create<LanguagePaoPaoView>());
  ui<Sprite>("title").setImage(isChinese() ? "VX/KC/biaoti_c.png" : "VX/KC/biaoti_e.png");
  const auto press = [] {
    playTap();
    return true;
  };
  // The button's own sound is off because the press handler already plays one.
  addButton("start", [this] { onStart(); }, {.sound = false, .pop = 0, .onPress = press});
  after(1.5f, [this] { addStartAction(); });
}

void HomeView::addStartAction() {
  sounds().playAddTool();
  layout().run(ReaderManager::getActionFromStudio(kLayout, false), ReaderManager::kTimelineTag);
  // The taps come 0.5 s and 1.2 s into the entrance and the pulse at 1.7 s, which is 3.2 s after
  // onRun. The delays have to follow the layout's timeline if that changes.
  layout().run(
      sequence({delay(0.5f), call(playTap), delay(0.7f), call(playTap), delay(0.5f), call([this] { addAction(); })}));
}

void HomeView::addAction() {
  effects().playScale(ui("start"));
}

void HomeView::onStart() {
  clearEvent(true);
  sounds().playEffect("sound/kaichang/kaishi.mp3");
  Node& start = ui("start");
  particles().addParticle("particle/kaichang/particle_ks.plist", start);
  effects().playToFlatToInit(start);
  // The 2 s leave time for the burst and the squash, since the switch soon covers this view.
  start.after(2, [] { changeScene(SCENE_CANTING); });
}

}  // namespace game
