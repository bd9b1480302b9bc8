/*
 * Restores the saved values at start-up by running fifteen group readers in turn, without the
 * card, trophy and sign-in groups.
 */
#include "state/LocalManager.h"

namespace game {

void LocalManager::readLocal() {
  readLocal_KWAD();
  readLocal_Sound();
  readLocal_ChengJiu();
  readLocal_RenWu();
  readLocal_ZhuangXiu();
  readLocal_Cai();
  readLocal_ShengJi();
  readLocal_CunQianGuan();
  readLocal_PingFen();
  readLocal_CaiLiao();
  readLocal_NongChang();
  readLocal_MuChang();
  readLocal_JinBi();
  readLocal_Day();
  readLocal_XinShou();
}

}  // namespace game
