/*
 * Changes the gold balance and writes it to the save in the same call, then shows the change as
 * coins on the effect layer. Spending also feeds the achievements and the tasks, while gaining
 * does not. A coin flight asks the HUD for its start or end point, so a call that shows coins
 * needs the HUD to be on the scene.
 */
#include "management/economy/JinBiManager.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "management/economy/Amounts.h"
#include "management/hud/ZhuUiView.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/RenWuManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// Three coins leave one after another. Each waits hidden, then sounds, appears and flies for half
// a second, so the last is gone about 1.1 seconds after the call.
void flyCoins(Vec2 from, Vec2 to) {
  for (const float start : {0.1f, 0.35f, 0.6f}) {
    Sprite& coin = *EffectLayer::getInstance()->addChild(create<Sprite>("VX/UI/jb.png"));
    coin.setScale(0.7f * ScreenManager::getScreenSmallScale());
    coin.setPosition(from);
    particles().addNodeParticle("particle_jjj.plist", coin)->setZ(-1);
    coin.setVisible(false);
    coin.run(sequence(
        {delay(start), call([] { sounds().playEffect("jinbifei.mp3"); }), show(), moveTo(0.5f, to), removeSelf()}));
  }
}

}  // namespace

void JinBiManager::addJinBi(int amount, const Node* from) {
  gold_ = saturatingSum(gold_, amount);
  saves().writeLocal_JinBi();
  if (from) addJinBiFei(from->windowPosition());
}

void JinBiManager::xiaoFeiJinBi(int amount, const Node* to) {
  // Widened to 64 bits before the minus sign, because negating the lowest int would overflow.
  gold_ = saturatingSum(gold_, -std::int64_t{amount});
  saves().writeLocal_JinBi();
  ChengJiuManager::getInstance()->changeChengJiu(CHENGJIU_GOLD_SPENT, amount);
  saves().writeLocal_ChengJiu();
  RenWuManager::getInstance()->countTowards(RENWU_SPEND, amount);
  if (to) flyCoins(hud().goldFigure().windowPosition(), to->windowPosition());
}

void JinBiManager::addJinBiFei(Vec2 from) {
  flyCoins(from, hud().goldFigure().windowPosition());
}

void JinBiManager::addJinBiFeiJia(int amount, const Node* at) {
  // Without a parent there is no coordinate space to convert the node's position from.
  if (!at || !at->parent()) return;
  constexpr FloatStyle kStyle{.layout = "vx_csb/cangting_jinbi.csb", .seconds = 1, .endOpacity = 0, .lifeSeconds = 1};
  floatAmount(amount, at->parent()->toWindow(at->position() + Vec2{0, 80}), kStyle)
      .setScale(ScreenManager::getScreenSmallScale());
}

}  // namespace game
