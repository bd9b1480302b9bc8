// The farm's six plots and the crops that grow in them.
#pragma once

#include "framework/Game.h"
#include "management/land/LandManager.h"

namespace game {

// The values are the row numbers of the crop table, so both must keep the same order. A crop
// inserted in the middle here alone would give each later one its neighbour's price and art.
enum NONGCHANG_TYPE : int {
  NONGCHANG_NONE,
  NONGCHANG_TUDOU,     ///< Potato.
  NONGCHANG_HUANGGUA,  ///< Cucumber.
  NONGCHANG_HULUOBO,   ///< Carrot.
  NONGCHANG_SHENGCAI,  ///< Lettuce.
  NONGCHANG_YANGCONG,  ///< Onion.
  NONGCHANG_XILANHUA,  ///< Broccoli.
  NONGCHANG_PINGGUO,   ///< Apple.
  NONGCHANG_CHENGZI,   ///< Orange.
  NONGCHANG_CAOMEI,    ///< Strawberry.
  NONGCHANG_PUTAO,     ///< Grape.
};

// Adds no data to Land, only the farm's reading of `kind` and `since`. It holds a copy of the
// record, so later changes to the plot do not show in it.
struct NONGCHANG_PRO : Land {
  NONGCHANG_TYPE zhongZi() const { return static_cast<NONGCHANG_TYPE>(kind); }
  int zhongZiTime() const { return since; }
};

class NongChangManager final : public LandManager, public Singleton<NongChangManager> {
 public:
  NongChangManager() { initNongChang(); }

  NONGCHANG_PRO getNongChang(int id) const { return {land(id)}; }
  int getNongChangTime(int id) const { return land(id).growTime(); }
  int getNongChangYongTime(int id) const { return land(id).elapsed(); }
  int getZhongZiCaiLiao(NONGCHANG_TYPE kind) const { return produce(kind).ingredient; }
  Produce produce(int kind) const override;

  void changeNongChangOpen(int id) { open(id); }
  void changeNongChangOpenEffect(int id) { markAnnounced(id); }
  void changeNongChangDengJi(int id) { upgrade(id); }
  // Harvesting uses this call too, with NONGCHANG_NONE and a time of 0 to empty the plot.
  void changeNongChangZhong(int id, int kind, int time) { setKind(id, kind, time); }
  void changeNongChangZhongTime(int id, int seconds) { advanceGrowth(id, seconds); }
  void changeNongChangShiJian(int id) { countCareEvent(id); }
  void changeNongChangShouHuo(int id) { markRipe(id); }

 private:
  void initNongChang();
  void save() override;
};

inline NongChangManager& farm() {
  return *NongChangManager::getInstance();
}

}  // namespace game
