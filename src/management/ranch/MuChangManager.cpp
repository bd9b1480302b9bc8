/*
 * Supplies the shared land logic with the ranch's own data: the starting state of its six plots,
 * the table of animals, and the way to save.
 */
#include "management/ranch/MuChangManager.h"

#include "state/LocalManager.h"

namespace game {
namespace {

// Id, the two upgrades' prices, unlock level, unlock price.
constexpr Land kPens[] = {
    {1, 400, 800, 0, 0},     {2, 400, 800, 0, 300}, {3, 700, 1000, 2, 500},
    {4, 1000, 1500, 3, 800}, {5, 700, 1000, 2, 0},  {6, 1000, 1500, 3, 600},
};

// By MUCHANG_TYPE.
constexpr Produce kAnimals[] = {
    {9, 0, ""},
    {12, 250, "MC_niu_animate"},
    {13, 150, "MC_nainiu_animate"},
    {11, 200, "MC_zhu_animate"},
    {9, 80, "MC_ji_animate"},
    {10, 50, "MC_muji_animate"},
    {6, 100, "MC_xia_animate"},
    {8, 200, "MC_yu_animate"},
};

}  // namespace

void MuChangManager::initMuChang() {
  records().assign(std::begin(kPens), std::end(kPens));
}

Produce MuChangManager::produce(int kind) const {
  // The table has entries 0 to 7 in the order of the enum; a kind such as -1 or 8 gets entry 0
  // instead of reading outside it.
  return kAnimals[kind >= 0 && kind < std::ssize(kAnimals) ? kind : MUCHANG_NONE];
}

void MuChangManager::save() {
  saves().writeLocal_MuChang();
}

}  // namespace game
