/*
 * Supplies the farm's starting plots and its crop table to the land logic that it inherits, and
 * passes saving on to the local store.
 */
#include "management/farm/NongChangManager.h"

#include "state/LocalManager.h"

namespace game {
namespace {

// Id, the two upgrades' prices, unlock level, unlock price.
constexpr Land kPlots[] = {
    {1, 400, 800, 0, 0},    {2, 400, 800, 0, 300},  {3, 700, 1000, 2, 500},
    {4, 800, 1200, 3, 600}, {5, 800, 1200, 4, 600}, {6, 1000, 1500, 5, 800},
};

// By NONGCHANG_TYPE.
constexpr Produce kCrops[] = {
    {1, 0, ""},
    {1, 30, "zhongzhi_tudou_"},
    {2, 30, "zhongzhi_huanggua_"},
    {3, 30, "zhongzhi_huluobo_"},
    {4, 60, "zhongzhi_shengcai_"},
    {5, 50, "zhongzhi_yangcong_"},
    {7, 140, "zhongzhi_xilanhua_"},
    {14, 80, "zhongzhi_pingguo_"},
    {15, 80, "zhongzhi_chengzi_"},
    {16, 100, "zhongzhi_caomei_"},
    {17, 100, "zhongzhi_putao_"},
};

}  // namespace

void NongChangManager::initNongChang() {
  // Replaces whatever the records held, so progress on the plots is lost if this runs after
  // loading.
  records().assign(std::begin(kPlots), std::end(kPlots));
}

Produce NongChangManager::produce(int kind) const {
  // A kind outside the table, such as -1 or 11, gets the row of the empty plot, with price 0 and
  // no art.
  return kCrops[kind >= 0 && kind < std::ssize(kCrops) ? kind : NONGCHANG_NONE];
}

void NongChangManager::save() {
  saves().writeLocal_NongChang();
}

}  // namespace game
