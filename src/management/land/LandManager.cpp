/*
 * Looks up, judges and changes the land records, with growth worked out from the wall clock. Apart
 * from markRipe(), the setters go through change(), which finds the record, edits it in place and
 * then calls save(). The queries read the same records and change nothing.
 */
#include "management/land/LandManager.h"

#include "framework/Game.h"
#include "management/Records.h"

namespace game {

int Land::elapsed() const {
  // The store holds 32 bits of the second. Narrowing the difference likewise keeps it right past 2038.
  return static_cast<int>(wallClock() - since);
}

Land LandManager::land(int id) const {
  return recordOrLast(lands_, id);
}

int LandManager::shownKind(int kind) const {
  // The lowest kind with the same ingredient wins. A kind of 1 or more matches itself at the
  // latest, which ends the loop.
  int known = 1;
  while (produce(known).ingredient != produce(kind).ingredient) ++known;
  return known;
}

bool LandManager::hasFinishedGrowing() const {
  return std::ranges::any_of(lands_, [](const Land& land) { return land.isGrowing() && land.secondsLeft() <= 0; });
}

bool LandManager::hasUpgradeFor(int gold) const {
  return std::ranges::any_of(lands_,
                             [gold](const Land& land) { return land.canUpgrade() && gold >= land.upgradePrice(); });
}

template <class Change>
void LandManager::change(int id, Change apply) {
  Land* found = findRecord(lands_, id);
  if (!found) return;
  apply(*found);
  save();
}

void LandManager::open(int id) {
  change(id, [](Land& land) { land.isOpen = true; });
}

void LandManager::markAnnounced(int id) {
  change(id, [](Land& land) { land.isOpenEffect = true; });
}

void LandManager::upgrade(int id) {
  change(id, [](Land& land) { ++land.dengJi; });
}

void LandManager::setKind(int id, int kind, int since) {
  change(id, [=](Land& land) {
    land.kind = kind;
    land.since = since;
    // The new occupant starts with its own allowance of care events.
    land.shiJian = 0;
    land.isShouHuo = false;
  });
}

void LandManager::advanceGrowth(int id, int seconds) {
  // Moving the start back makes the land older: 1000 less 60 is 940. Subtracting in 64 bits avoids
  // signed overflow.
  change(id, [seconds](Land& land) { land.since = static_cast<int>(std::int64_t{land.since} - seconds); });
}

void LandManager::countCareEvent(int id) {
  change(id, [](Land& land) { ++land.shiJian; });
}

// Skips change() and so save(); showGrowth() sets the flag again on each refresh of ripe land.
void LandManager::markRipe(int id) {
  if (Land* found = findRecord(lands_, id)) found->isShouHuo = true;
}

}  // namespace game
