/*
 * Photographs the made-up face and dresses a figure in the choices that `DataManager` keeps.
 * `onSaveFace` draws the node "face" into a texture, which `addSaveFace` puts on the figure "nv"
 * in place of the face there. The dressing methods, except the one for the eyes, describe an
 * outfit and pass it to `wear`, which hides what the part replaces, sets its picture and leaves it
 * to `showLayers` to settle what is seen behind and in front of the body.
 */
#include "kitchen/dressup/SaveFaceView.h"

#include <array>

#include "app/ScreenManager.h"
#include "engine/Assets.h"
#include "services/ParManager.h"
#include "state/DataManager.h"

namespace game {
namespace {

constexpr const char* kPhotograph = "photograph";
/// Behind the body and in front of it. A layer's node is its part's name, "_" and one of these.
constexpr std::array kLayers{"hou", "qian"};

// Parts that make way for one another.
constexpr std::array kShoes{"xiezi", "yundongxie", "gaogenxie", "liangxie", "xuezi"};
constexpr std::array kBags{"xiebeibao", "shoubao", "pibao"};
constexpr std::array kDress{"lianyiqun"};
constexpr std::array kSeparates{"shangyi", "xiayi"};
// With a coat on, these keep their own picture and lose only their layers.
constexpr std::array kUnderCoat{"shangyi", "lianyiqun"};

/// Draws a node of another tree where that node stands in the window.
class InPlace : public Node {
 public:
  explicit InPlace(Node& subject) : subject_(subject) {}

 private:
  void draw(Canvas& canvas, const Transform& toPixels, Color /*color*/) override {
    // The subject is drawn outside its own tree, so the transform of its parent has to be added
    // here; it therefore needs a parent.
    subject_.visit(canvas, toPixels * subject_.parent()->toWindow(), 1);
  }

  Node& subject_;
};

DataManager& choices() {
  return *DataManager::getInstance();
}

// Null when the figure has no such layer, which the callers take as a part without one.
Sprite* layerOf(const Node& figure, const std::string& part, const char* layer) {
  return dynamic_cast<Sprite*>(figure.child(part + "_" + layer));
}

}  // namespace

void SaveFaceView::onSaveFace() {
  choices().onClearSaveFace();
  removeChild(kPhotograph);
  const Size window = director().windowSize();
  auto* photograph = create<RenderTexture>(static_cast<int>(window.width), static_cast<int>(window.height));
  choices().setSaveFace(photograph);

  Node& face = ui("face");
  photograph->paint(*create<InPlace>(face));
  const Vec2 centre = face.windowPosition();
  // The anchor is the face's position as a share of the window: (400, 300) in a window of 1000 by
  // 500 gives (0.4, 0.6). Positioning the photograph then places the face and not the middle of
  // the window.
  photograph->sprite().setAnchor({centre.x / window.width, centre.y / window.height});
  // This is the size of the face on the screen, not of the whole texture, because `addSaveFace`
  // divides by it to fit the face.
  photograph->setSize({face.size().width * ScreenManager::getScreenNodeScaleX(face),
                       face.size().height * ScreenManager::getScreenNodeScaleY(face)});
  addChild(photograph)->setName(kPhotograph);
  photograph->setPosition(window.at({-1, -1}));  // Out of sight until it is wanted.
}

void SaveFaceView::addSaveFace() {
  RenderTexture* photograph = choices().getSaveFace();
  // Without a photograph the figure keeps the face it has.
  if (!photograph) return;
  Node& face = ui("nv/face");
  face.removeAllChildren();
  photograph->detach();
  face.addChild(photograph)->setPosition(face.size().centre());
  // A face 200 wide on the figure and 400 wide in the photograph gives a scale of 0.5; width and
  // height are fitted separately.
  photograph->setScale({face.size().width / photograph->size().width, face.size().height / photograph->size().height});
}

// A choice of 0 takes the part off and brings back nothing that it had replaced. The stored
// choices of replaced parts are left alone, so when several of one group are put on in a row, the
// last one that is not 0 shows.
void SaveFaceView::wear(const Outfit& outfit, bool effect) {
  const Node& figure = ui("nv");
  const std::string choice = std::to_string(outfit.choice);
  // This comes before the part itself is shown, because a group such as `kShoes` also lists the
  // part that is being put on.
  if (outfit.choice != 0) {
    for (const char* replaced : outfit.replaces) figure.at(replaced).setVisible(false);
  }
  Sprite& part = figure.at<Sprite>(outfit.part);
  part.setImage(outfit.stem + choice + outfit.ending);
  part.setVisible(outfit.choice != 0);
  for (const char* side : kLayers) {
    Sprite* layer = layerOf(figure, outfit.part, side);
    const std::string file = outfit.stem + side + choice + ".png";
    // A choice may have no file for a layer. The texture is then cleared, or the layer of the
    // choice before would stay in view.
    if (layer) layer->setTexture(assets().exists(file) ? assets().texture(file) : nullptr);
  }
  showLayers();
  if (effect) particles().addHuanZhuangParticle(part, false);
}

// Goes through all parts and not just the changed one, since putting on one part can hide others,
// and the coat covers the layers of what is under it.
void SaveFaceView::showLayers() {
  const Node& figure = ui("nv");
  for (const Node* part : figure.children()) {
    const bool covered = figure.at("waitao").isVisible() && std::ranges::count(kUnderCoat, part->name()) > 0;
    for (const char* side : kLayers) {
      Sprite* layer = layerOf(figure, part->name(), side);
      if (layer) layer->setVisible(layer->texture() && part->isVisible() && !covered);
    }
  }
}

void SaveFaceView::addHuaZhuangYanJing(bool effect) {
  // The eyes belong to the face, so they have to be set before `onSaveFace` to be in the
  // photograph.
  Sprite& eyes = ui<Sprite>("face/yanjing");
  eyes.setImage("zyr_6/huazhuang/zyr_tongkong" + std::to_string(choices().getZhuangBanYanJing()) + ".png");
  if (effect) particles().addHuanZhuangParticle(eyes, false);
}

// Puts the same stored choice on the same part as `addZhuangBanTouFa`, but from other pictures, so
// the later call decides. The ending applies to the part alone: choice 2 gives "zyr_toufa2_1.png",
// while the layer behind looks for "zyr_toufahou2.png".
void SaveFaceView::addHuaZhuangTouFa(bool effect) {
  wear({.part = "toufa",
        .stem = "zyr_6/huazhuang/zyr_toufa",
        .choice = choices().getZhuangBanTouFa(),
        .ending = "_1.png"},
       effect);
}

void SaveFaceView::addZhuangBanTouFa(bool effect) {
  wear({"toufa", "vob_6/st/vob_toufa", choices().getZhuangBanTouFa()}, effect);
}

// This part and the others without a group replace nothing, so they can be worn along with all the
// rest.
void SaveFaceView::addZhuangBanTouShi(bool effect) {
  wear({"toushi", "zyr_1/zhuangban/zyr_toushi", choices().getZhuangBanTouShi()}, effect);
}

void SaveFaceView::addZhuangBanErHuan(bool effect) {
  wear({"erhuan", "zyr_1/zhuangban/zyr_erhuan", choices().getZhuangBanErHuan()}, effect);
}

void SaveFaceView::addZhuangBanXiangLian(bool effect) {
  wear({"xianglian", "zyr_1/zhuangban/zyr_xianglian", choices().getZhuangBanXiangLian()}, effect);
}

void SaveFaceView::addZhuangBanMoJing(bool effect) {
  wear({"mojing", "zyr_1/zhuangban/zyr_yanjing", choices().getZhuangBanMoJing()}, effect);
}

void SaveFaceView::addZhuangBanShouZhuo(bool effect) {
  wear({"shouzhuo", "zyr_1/zhuangban/zyr_shoulian", choices().getZhuangBanShouZhuo()}, effect);
}

void SaveFaceView::addZhuangBanShouChi(bool effect) {
  wear({"shouchi", "hoj_5/zhuangban/hoj_caiqiu", choices().getZhuangBanShouChi()}, effect);
}

void SaveFaceView::addZhuangBanWaZi(bool effect) {
  wear({"wazi", "dwx_5/dwx_zhuangban/dwx_wazi", choices().getZhuangBanWaZi()}, effect);
}

void SaveFaceView::addZhuangBanXieZi(bool effect) {
  wear({"xiezi", "vob_6/st/vob_xiezi", choices().getZhuangBanXieZi(), kShoes}, effect);
}

void SaveFaceView::addZhuangBanYunDongXie(bool effect) {
  wear({"yundongxie", "zyr_1/zhuangban/zyr_yundongxie", choices().getZhuangBanYunDongXie(), kShoes}, effect);
}

void SaveFaceView::addZhuangBanGaoGenXie(bool effect) {
  wear({"gaogenxie", "zyr_1/zhuangban/zyr_gaogenxie", choices().getZhuangBanGaoGenXie(), kShoes}, effect);
}

void SaveFaceView::addZhuangBanLiangXie(bool effect) {
  wear({"liangxie", "zyr_1/zhuangban/zyr_liangxie", choices().getZhuangBanLiangXie(), kShoes}, effect);
}

void SaveFaceView::addZhuangBanXueZi(bool effect) {
  wear({"xuezi", "zyr_1/zhuangban/zyr_xuezi", choices().getZhuangBanXueZi(), kShoes}, effect);
}

void SaveFaceView::addZhuangBanXieBeiBao(bool effect) {
  wear({"xiebeibao", "zyr_1/zhuangban/zyr_beibao", choices().getZhuangBanXieBeiBao(), kBags}, effect);
}

void SaveFaceView::addZhuangBanShouBao(bool effect) {
  // The part, its pictures and its stored choice go by different names here.
  wear({"shoubao", "zyr_1/zhuangban/zyr_shoudai", choices().getZhuangBanShiShangShouBao(), kBags}, effect);
}

void SaveFaceView::addZhuangBanPiBao(bool effect) {
  wear({"pibao", "zyr_1/zhuangban/zyr_pibao", choices().getZhuangBanDaPaiPiBao(), kBags}, effect);
}

// Only the dress makes way. If it had hidden both separates, the other one stays hidden until its
// own method is called.
void SaveFaceView::addZhuangBanShangYi(bool effect) {
  wear({"shangyi", "zyr_1/zhuangban/zyr_shangyi", choices().getZhuangBanShangYi(), kDress}, effect);
}

void SaveFaceView::addZhuangBanXiaYi(bool effect) {
  wear({"xiayi", "zyr_1/zhuangban/zyr_xiayi", choices().getZhuangBanXiaYi(), kDress}, effect);
}

void SaveFaceView::addZhuangBanLianYiQun(bool effect) {
  wear({"lianyiqun", "zyr_1/zhuangban/zyr_lianyi", choices().getZhuangBanLianYiQun(), kSeparates}, effect);
}

// The coat hides no part; `showLayers` drops the layers of those in `kUnderCoat` while it is
// visible, and they return once it is off.
void SaveFaceView::addZhuangBanWaiTao(bool effect) {
  wear({"waitao", "zyr_1/zhuangban/zyr_waitao", choices().getZhuangBanWaiTao()}, effect);
}

}  // namespace game
