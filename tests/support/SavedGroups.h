// The whole of the saved state at once.
#pragma once

#include "engine/Ports.h"
#include "engine/ports/Store.h"
#include "state/LocalManager.h"

namespace game {

/// Stores all that the game holds in memory, and gives the store's values. The tutorials, which save only their
/// checkpoints, are left out.
inline Store::Values writeEveryGroup() {
  using Saves = LocalManager;
  for (const auto write :
       {&Saves::writeLocal_KWAD, &Saves::writeLocal_Sound, &Saves::writeLocal_ChengJiu, &Saves::writeLocal_RenWu,
        &Saves::writeLocal_ZhuangXiu, &Saves::writeLocal_Cai, &Saves::writeLocal_ShengJi,
        &Saves::writeLocal_CunQianGuan, &Saves::writeLocal_PingFen, &Saves::writeLocal_CaiLiao,
        &Saves::writeLocal_NongChang, &Saves::writeLocal_MuChang, &Saves::writeLocal_JinBi, &Saves::writeLocal_Day,
        &Saves::writeLocal_Collect, &Saves::writeLocal_Trophy, &Saves::writeLocal_Daily}) {
    (saves().*write)();
  }
  return ports().store->values();
}

}  // namespace game
