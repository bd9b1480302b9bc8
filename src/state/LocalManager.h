// Reads and writes every saved value, a group at a time. Whoever changes a value writes its group at once.
#pragma once

#include "framework/Game.h"

namespace game {

/// Stored values are not checked here, but for the tutorials' indexes and the open tasks, which are read as something
/// the game could have saved; whoever uses another one as an index guards against it.
/// The groups are defined in the Saved*.cpp files beside this one.
class LocalManager : public Singleton<LocalManager> {
 public:
  /// Restores every group, once, before any view exists.
  void readLocal();

  void readLocal_KWAD();
  void writeLocal_KWAD();
  void readLocal_Sound();
  void writeLocal_Sound();
  void readLocal_ChengJiu();
  void writeLocal_ChengJiu();
  void readLocal_RenWu();
  void writeLocal_RenWu();
  void readLocal_ZhuangXiu();
  void writeLocal_ZhuangXiu();
  void readLocal_Cai();
  void writeLocal_Cai();
  void readLocal_ShengJi();
  void writeLocal_ShengJi();
  void readLocal_CunQianGuan();
  void writeLocal_CunQianGuan();
  void readLocal_PingFen();
  void writeLocal_PingFen();
  void readLocal_CaiLiao();
  void writeLocal_CaiLiao();
  void readLocal_NongChang();
  void writeLocal_NongChang();
  void readLocal_MuChang();
  void writeLocal_MuChang();
  void readLocal_JinBi();
  void writeLocal_JinBi();
  void readLocal_Day();
  void writeLocal_Day();
  void readLocal_XinShou();
  /// The main tutorial's index, and the three short tutorials'.
  void writeLocal_XinShou();
  void writeLocal_XinShou2();

  // The day's customers are not saved.
  void readLocal_GuKe() {}
  void writeLocal_GuKe() {}

  // Not restored at start-up.
  void readLocal_Collect();
  void writeLocal_Collect();
  void readLocal_Trophy();
  void writeLocal_Trophy();
  void readLocal_Daily();
  void writeLocal_Daily();
};

inline LocalManager& saves() {
  return *LocalManager::getInstance();
}

}  // namespace game
