#include "state/LocalManager.h"

namespace game {

void LocalManager::readLocal() {
  readLocal_Sound();
  readLocal_XinShou();
}

}  // namespace game
