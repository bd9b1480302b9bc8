// The saved groups of gold, the piggy bank, the level, tasks and achievements.
#include "management/economy/CunQianGuanManager.h"
#include "management/economy/JinBiManager.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/DengJiManager.h"
#include "management/progress/RenWuManager.h"
#include "state/Archive.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// With no stored amount, a read gives the player 1000 gold.
void goldGroup(Archive archive) {
  archive.field("jinbi", *JinBiManager::getInstance(), &JinBiManager::getJinBi, &JinBiManager::setJinBi, 1000);
}

void piggyBankGroup(Archive archive) {
  using Bank = CunQianGuanManager;
  archive.field("cunqianguan", *Bank::getInstance(), &Bank::getCunQianGuanQian, &Bank::setCunQianGuanQian, 100);
}

// Neither value names a fallback, so on a first start both are set to zero.
void levelGroup(Archive archive) {
  DengJiManager& level = *DengJiManager::getInstance();
  archive.field("dengji", level, &DengJiManager::getDengJi, &DengJiManager::setDengJi);
  archive.field("liaoli", level, &DengJiManager::getLiaoLiShu, &DengJiManager::setLiaoLiShu);
}

// Keeps a flag in the store as the number 0 or 1. Reading such a key as a bool would count as
// another type and give the fallback, hence the detour through an int. On a read, any number but 0
// means true; on a write, the last line gives the flag back its own value.
void flagAsInt(Archive archive, const std::string& key, bool& flag) {
  int stored = flag ? 1 : 0;
  archive.field(key, stored);
  flag = stored != 0;
}

/// Only the first open tasks have a cell in the popup. Any more in a save could never be claimed and would hold off
/// the next draw for ever, so they are read as not open.
void closeUnshownTasks(std::vector<RENWU_TYPE>& tasks) {
  int open = 0;
  for (RENWU_TYPE& task : tasks) {
    // Closed tasks are not counted, because the && stops before the increment. List order decides
    // who stays: if the limit were 3 and five tasks were active, the first three would remain open
    // and the last two would be closed.
    if (task.active && ++open > RenWuManager::kOpenAtOnce) task.active = false;
  }
}

void taskGroup(Archive archive) {
  for (RENWU_TYPE& task : RenWuManager::getInstance()->getRenWuList()) {
    archive.field(recordKey("renwu", task.id, "_num"), task.progress);
    flagAsInt(archive, recordKey("renwu", task.id, "_shuaxin"), task.active);
    flagAsInt(archive, recordKey("renwu", task.id, "_lingqu"), task.claimed);
  }
}

// Only progress is stored, one key per tier. Tiers count from 0 in memory but from 1 in the keys,
// so the first tier of achievement 2 is chengjiu2_num1.
void achievementGroup(Archive archive) {
  for (CHENGJIU_TYPE& achievement : ChengJiuManager::getInstance()->getChengJiuList()) {
    for (int i = 0; i < CHENGJIU_TYPE::kTiers; ++i) {
      archive.field(recordKey("chengjiu", achievement.id, "_num") + std::to_string(i + 1),
                    achievement.tiers[i].progress);
    }
  }
}

}  // namespace

void LocalManager::readLocal_JinBi() {
  goldGroup(Archive::kRead);
}

void LocalManager::writeLocal_JinBi() {
  goldGroup(Archive::kWrite);
}

void LocalManager::readLocal_CunQianGuan() {
  piggyBankGroup(Archive::kRead);
}

void LocalManager::writeLocal_CunQianGuan() {
  piggyBankGroup(Archive::kWrite);
}

void LocalManager::readLocal_ShengJi() {
  levelGroup(Archive::kRead);
}

void LocalManager::writeLocal_ShengJi() {
  levelGroup(Archive::kWrite);
}

void LocalManager::readLocal_RenWu() {
  taskGroup(Archive::kRead);
  // Must follow the read, which sets the active flags. It changes only the records in memory; the
  // store keeps the old flags until the tasks are next written.
  closeUnshownTasks(RenWuManager::getInstance()->getRenWuList());
}

void LocalManager::writeLocal_RenWu() {
  taskGroup(Archive::kWrite);
}

void LocalManager::readLocal_ChengJiu() {
  achievementGroup(Archive::kRead);
}

void LocalManager::writeLocal_ChengJiu() {
  achievementGroup(Archive::kWrite);
}

}  // namespace game
