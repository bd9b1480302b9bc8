#include "state/LocalManager.h"

namespace game {

void LocalManager::readLocal() {
  readLocal_Sound();
  readLocal_NongChang();
  readLocal_MuChang();
  readLocal_XinShou();
}

}  // namespace game
