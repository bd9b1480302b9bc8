// The saved groups of the card album, the trophies and the sign-in.
#include "management/progress/CollectionManager.h"
#include "management/progress/DailyManager.h"
#include "management/progress/TrophyManager.h"
#include "state/Archive.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// The loop holds references, so a read lands directly in the manager's records. Card 3 uses the
// key collection3_open, and a key that is absent reads as not open.
void cardGroup(Archive archive) {
  for (COLLECTION_TYPE& card : CollectionManager::getInstance()->getCollectList()) {
    archive.field(recordKey("collection", card.id, "_open"), card.open);
  }
}

// Each trophy has three keys, such as trophy2_x, trophy2_y and trophy2_open. An absent key
// replaces the value in the record with zero or false.
void trophyGroup(Archive archive) {
  for (TROPHY_TYPE& trophy : TrophyManager::getInstance()->getTrophyList()) {
    archive.field(recordKey("trophy", trophy.id, "_x"), trophy.x);
    archive.field(recordKey("trophy", trophy.id, "_y"), trophy.y);
    archive.field(recordKey("trophy", trophy.id, "_open"), trophy.open);
  }
}

void signInGroup(Archive archive) {
  DailyManager& daily = *DailyManager::getInstance();
  archive.field("dailyTime", daily, &DailyManager::getDailyTime, &DailyManager::setDailyTime);
  // The key is built from the day's own number, not its place in the list, so reordering the list
  // does not mix up the flags.
  for (DAILY_TYPE& day : daily.getDailyList()) archive.field(recordKey("daily", day.day, "_open"), day.open);
}

}  // namespace

// Fills the cards already in the list and adds none, so the list must be built first.
void LocalManager::readLocal_Collect() {
  cardGroup(Archive::kRead);
}

void LocalManager::writeLocal_Collect() {
  cardGroup(Archive::kWrite);
}

void LocalManager::readLocal_Trophy() {
  trophyGroup(Archive::kRead);
}

void LocalManager::writeLocal_Trophy() {
  trophyGroup(Archive::kWrite);
}

void LocalManager::readLocal_Daily() {
  signInGroup(Archive::kRead);
}

void LocalManager::writeLocal_Daily() {
  signInGroup(Archive::kWrite);
}

}  // namespace game
