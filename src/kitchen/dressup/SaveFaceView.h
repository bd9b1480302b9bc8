// Dresses a girl figure from the choices in DataManager, and photographs her made-up face to put it on the figure.
#pragma once

#include <span>

#include "framework/BaseView.h"

namespace game {

/// Whoever builds it gives it a layout such as "dressup/figure.csb": the figure "nv" and the large "face".
class SaveFaceView : public BaseView {
 public:
  /// Photographs "face" as it stands in the window, and keeps the photograph in DataManager.
  void onSaveFace();
  /// Shows the photograph, if there is one, in place of the figure's face.
  void addSaveFace();

  // Each gives a part the picture of its current choice, where 0 is "none"; `effect` adds a sparkle.
  void addHuaZhuangYanJing(bool effect);     ///< The eyes of the large face.
  void addHuaZhuangTouFa(bool effect);       ///< Hair, tied back for the make-up.
  void addZhuangBanTouFa(bool effect);       ///< Hair.
  void addZhuangBanTouShi(bool effect);      ///< Hair ornament.
  void addZhuangBanErHuan(bool effect);      ///< Earrings.
  void addZhuangBanXiangLian(bool effect);   ///< Necklace.
  void addZhuangBanMoJing(bool effect);      ///< Sunglasses.
  void addZhuangBanShouZhuo(bool effect);    ///< Bracelet.
  void addZhuangBanShouChi(bool effect);     ///< What she holds.
  void addZhuangBanWaZi(bool effect);        ///< Socks.
  void addZhuangBanXieZi(bool effect);       ///< Shoes.
  void addZhuangBanYunDongXie(bool effect);  ///< Trainers.
  void addZhuangBanGaoGenXie(bool effect);   ///< High heels.
  void addZhuangBanLiangXie(bool effect);    ///< Sandals.
  void addZhuangBanXueZi(bool effect);       ///< Boots.
  void addZhuangBanXieBeiBao(bool effect);   ///< Shoulder bag.
  void addZhuangBanShouBao(bool effect);     ///< Handbag.
  void addZhuangBanPiBao(bool effect);       ///< Leather bag.
  void addZhuangBanShangYi(bool effect);     ///< Top.
  void addZhuangBanXiaYi(bool effect);       ///< Skirt or trousers.
  void addZhuangBanLianYiQun(bool effect);   ///< Dress.
  void addZhuangBanWaiTao(bool effect);      ///< Coat.

 private:
  /// A part may have layers behind and in front of the body, which show for the choices whose art has them.
  struct Outfit {
    std::string part;
    std::string stem;
    int choice = 0;
    std::span<const char* const> replaces = {};
    std::string ending = ".png";
  };

  void wear(const Outfit& outfit, bool effect);
  /// Shows the layers of the parts that are worn, except those that the coat covers.
  void showLayers();
};

}  // namespace game
