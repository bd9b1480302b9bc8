// The run-time record: values that several parts of the game share and that belong to no manager of their own.
#pragma once

#include "engine/scene/RenderTexture.h"
#include "framework/Game.h"

namespace game {

/// A field with its accessors, getName and setName.
#define RECORD_FIELD(Type, Name, initial) \
 public:                                  \
  Type get##Name() const {                \
    return Name##_;                       \
  }                                       \
  void set##Name(Type value) {            \
    Name##_ = value;                      \
  }                                       \
                                          \
 private:                                 \
  Type Name##_ = initial;

class DataManager : public Singleton<DataManager> {
  // The title screen has been shown since the launch.
  RECORD_FIELD(bool, FirstHome, false)
  RECORD_FIELD(bool, IsFirstDiTu, false)
  // The game is in the background, and since when by the wall clock.
  RECORD_FIELD(int, IsGuaQi, 0)
  RECORD_FIELD(std::int64_t, GuaQiShiJian, 0)
  // The look of the last customer seated, 1 to 6.
  RECORD_FIELD(int, GuKeIndex, 0)

  // The restaurant's styles, 1 to 3: door, plant, wall, floor, carpet, window, tables. These are saved.
  RECORD_FIELD(int, CangTingMen, 1)
  RECORD_FIELD(int, CangTingPenZai, 1)
  RECORD_FIELD(int, CangTingQiang, 1)
  RECORD_FIELD(int, CangTingDiBan, 1)
  RECORD_FIELD(int, CangTingDiTan, 1)
  RECORD_FIELD(int, CangTingChuang, 1)
  RECORD_FIELD(int, CangTingZhuoYi, 1)

  // The dress-up figure's make-up and clothes.
  RECORD_FIELD(int, HuaZhuangMeiMao1, 1)
  RECORD_FIELD(int, HuaZhuangMeiMao2, 1)
  RECORD_FIELD(int, HuaZhuangMeiMao3, 1)
  RECORD_FIELD(int, HuaZhuangYanYing, 1)
  RECORD_FIELD(int, HuaZhuangYanXian, 1)
  RECORD_FIELD(int, HuaZhuangJieMao1, 1)
  RECORD_FIELD(int, HuaZhuangJieMao2, 1)
  RECORD_FIELD(int, HuaZhuangJieMao3, 1)
  RECORD_FIELD(int, HuaZhuangSaiHong, 1)
  RECORD_FIELD(int, HuaZhuangKouHong, 1)
  RECORD_FIELD(int, ZhuangBanYanJing, 1)
  RECORD_FIELD(int, ZhuangBanTouFa, 1)
  RECORD_FIELD(int, ZhuangBanTouShi, 0)
  RECORD_FIELD(int, ZhuangBanErHuan, 0)
  RECORD_FIELD(int, ZhuangBanXiangLian, 0)
  RECORD_FIELD(int, ZhuangBanXieZi, 1)
  RECORD_FIELD(int, ZhuangBanWaZi, 0)
  RECORD_FIELD(int, ZhuangBanShouChi, 0)
  RECORD_FIELD(int, ZhuangBanShangYi, 0)
  RECORD_FIELD(int, ZhuangBanXiaYi, 0)
  RECORD_FIELD(int, ZhuangBanLianYiQun, 4)
  RECORD_FIELD(int, ZhuangBanWeiJin, 0)
  RECORD_FIELD(int, ZhuangBanTouSha, 1)
  RECORD_FIELD(int, ZhuangBanShouTao, 1)
  RECORD_FIELD(int, ZhuangBanWaiTao, 0)
  RECORD_FIELD(int, ZhuangBanXieBeiBao, 0)
  RECORD_FIELD(int, ZhuangBanShiShangShouBao, 0)
  RECORD_FIELD(int, ZhuangBanDaPaiPiBao, 0)
  RECORD_FIELD(int, ZhuangBanShouZhuo, 0)
  RECORD_FIELD(int, ZhuangBanMoJing, 0)
  RECORD_FIELD(int, ZhuangBanGaoGenXie, 0)
  RECORD_FIELD(int, ZhuangBanLiangXie, 0)
  RECORD_FIELD(int, ZhuangBanYunDongXie, 0)
  RECORD_FIELD(int, ZhuangBanXueZi, 0)

 public:
  /// The snapshot of the figure's face.
  RenderTexture* getSaveFace() const { return saveFace_; }
  void setSaveFace(RenderTexture* face) { saveFace_ = face; }
  void onClearSaveFace() { saveFace_ = nullptr; }

 private:
  Ref<RenderTexture> saveFace_;
};

#undef RECORD_FIELD

}  // namespace game
