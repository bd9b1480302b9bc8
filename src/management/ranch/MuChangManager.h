// The ranch's four fenced pens and two ponds, and the animals that grow in them.
#pragma once

#include "framework/Game.h"
#include "management/land/LandManager.h"

namespace game {

enum MUCHANG_TYPE : int {
  MUCHANG_NONE,
  MUCHANG_NIU,     ///< Beef cattle.
  MUCHANG_NAINIU,  ///< Dairy cow.
  MUCHANG_ZHU,     ///< Pig.
  MUCHANG_JI,      ///< Chicken.
  MUCHANG_MUJI,    ///< Laying hen.
  MUCHANG_XIA,     ///< Shrimp.
  MUCHANG_YU,      ///< Fish.
};

struct MUCHANG_PRO : Land {
  MUCHANG_TYPE dongWu() const { return static_cast<MUCHANG_TYPE>(kind); }
  int dongWuTime() const { return since; }
};

class MuChangManager final : public LandManager, public Singleton<MuChangManager> {
 public:
  /// Pens from this id on are ponds. This one is a gift for reaching player level 2.
  static constexpr int kFirstPond = 5;

  MuChangManager() { initMuChang(); }

  MUCHANG_PRO getMuChang(int id) const { return {land(id)}; }
  int getMuChangTime(int id) const { return land(id).growTime(); }
  int getMuChangYongTime(int id) const { return land(id).elapsed(); }
  int getDongWuCaiLiao(MUCHANG_TYPE kind) const { return produce(kind).ingredient; }
  Produce produce(int kind) const override;

  void changeMuChangOpen(int id) { open(id); }
  void changeMuChangOpenEffect(int id) { markAnnounced(id); }
  void changeMuChangDengJi(int id) { upgrade(id); }
  void changeMuChangDongWu(int id, int kind, int time) { setKind(id, kind, time); }
  void changeMuChangDongWuTime(int id, int seconds) { advanceGrowth(id, seconds); }
  void changeMuChangShiJian(int id) { countCareEvent(id); }
  void changeMuChangShouHuo(int id) { markRipe(id); }

 private:
  void initMuChang();
  void save() override;
};

inline MuChangManager& ranch() {
  return *MuChangManager::getInstance();
}

}  // namespace game
