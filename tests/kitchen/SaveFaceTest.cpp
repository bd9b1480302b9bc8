/*
 * Checks the dressed figure in two respects: the photograph that replaces her drawn face, and the
 * layers of clothing that show or hide one another. The photograph and the chosen clothes are kept
 * in DataManager. The view stores a photograph there with onSaveFace and puts it on the figure
 * with addSaveFace, while each dressing method applies the current choice for its own part. A test
 * therefore sets the choice first and calls the matching method afterwards.
 */
#include "kitchen/dressup/SaveFaceView.h"
#include "state/DataManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::UnorderedElementsAre;

class SaveFace : public GameTest {
 protected:
  void SetUp() override {
    options.size = {1024, 768};
    launchInto(SCENE_HOME);
    girl = UiLayer::getInstance()->addChild(create<SaveFaceView>());
    girl->addChild(ReaderManager::getNodeFromStudio("6_bj.csb", ALIGN_CENTER, SCALE_COVER));
    // Lookups such as ui("nv") go through this node, so it has to be set before a test asks for a
    // part.
    girl->setUINode(girl->addChild(ReaderManager::getNodeFromStudio("dressup/figure.csb", ALIGN_CENTER, SCALE_FIT)));
  }
  static DataManager& choices() { return *DataManager::getInstance(); }
  // Lists the named parts that are visible right now. The face is left out because it shows
  // whatever she wears.
  std::vector<std::string> worn() const {
    std::vector<std::string> parts;
    for (const Node* part : girl->ui("nv").children()) {
      if (part->isShown() && !part->name().empty() && part->name() != "face") parts.push_back(part->name());
    }
    return parts;
  }

  SaveFaceView* girl = nullptr;
};

TEST_F(SaveFace, ThePhotographTakesThePlaceOfTheFiguresFace) {
  const Node& face = girl->ui("nv/face");
  const Node* drawnFace = face.find("@0");
  // No photograph has been taken yet, so the drawn face must stay.
  girl->addSaveFace();
  EXPECT_EQ(face.find("@0"), drawnFace);

  girl->onSaveFace();
  const Weak<RenderTexture> first = choices().getSaveFace();
  // The green tint marks the second photograph, so the pixels checked below cannot come from the
  // first.
  girl->ui("face/yanjing").setTint({0, 255, 0});
  girl->onSaveFace();
  frame();
  EXPECT_FALSE(first);

  girl->addSaveFace();
  girl->addSaveFace();
  EXPECT_THAT(face.children(), testing::ElementsAre(choices().getSaveFace()));
  // The two are the background and the figure from SetUp. A photograph still hanging on the view
  // would make three.
  EXPECT_EQ(girl->childCount(), 2) << "the photograph has one parent";
  const Image shot = app().shot();
  for (const Vec2 eye : {Vec2{-36, -15}, {36, -15}}) {
    const Vec2 point = face.toWindow(face.size().centre() + eye);
    // The screenshot counts rows from the top and window points from the bottom, hence the
    // subtraction.
    const Color pupil = shot.at(static_cast<int>(point.x), shot.height - static_cast<int>(point.y));
    // The tint removes all red, and some green must remain, or a plain black pixel would pass as
    // well.
    EXPECT_EQ(pupil.r, 0);
    EXPECT_GT(pupil.g, 0);
  }
}

TEST_F(SaveFace, ClothesShowTheirLayersAndHideWhatTheyReplace) {
  using View = SaveFaceView;
  for (const auto dress : {&View::addHuaZhuangYanJing,    &View::addHuaZhuangTouFa,     &View::addZhuangBanTouFa,
                           &View::addZhuangBanTouShi,     &View::addZhuangBanErHuan,    &View::addZhuangBanXiangLian,
                           &View::addZhuangBanLianYiQun,  &View::addZhuangBanShangYi,   &View::addZhuangBanXiaYi,
                           &View::addZhuangBanWaiTao,     &View::addZhuangBanShouChi,   &View::addZhuangBanXieZi,
                           &View::addZhuangBanYunDongXie, &View::addZhuangBanGaoGenXie, &View::addZhuangBanLiangXie,
                           &View::addZhuangBanXueZi,      &View::addZhuangBanWaZi,      &View::addZhuangBanXieBeiBao,
                           &View::addZhuangBanShouBao,    &View::addZhuangBanPiBao,     &View::addZhuangBanMoJing,
                           &View::addZhuangBanShouZhuo}) {
    // Nothing has been chosen yet, so going through every method must leave the plain outfit
    // below, whatever the order of the calls.
    std::invoke(dress, girl, false);
  }
  const auto inHerDress =
      UnorderedElementsAre("toufa", "toufa_hou", "xiezi", "lianyiqun", "lianyiqun_hou", "lianyiqun_qian");
  EXPECT_THAT(worn(), inHerDress);

  choices().setZhuangBanWaiTao(1);
  girl->addZhuangBanWaiTao(true);
  // The coat hides the dress's back and front layers but leaves the dress itself showing.
  EXPECT_THAT(worn(), UnorderedElementsAre("toufa", "toufa_hou", "xiezi", "lianyiqun", "waitao"));
  EXPECT_EQ(timesPlayed("huanzhuang_duan.mp3"), 1);
  choices().setZhuangBanWaiTao(0);
  girl->addZhuangBanWaiTao(false);
  EXPECT_THAT(worn(), inHerDress);

  choices().setZhuangBanShangYi(1);
  choices().setZhuangBanXiaYi(1);
  choices().setZhuangBanYunDongXie(1);
  girl->addZhuangBanShangYi(false);
  girl->addZhuangBanXiaYi(false);
  girl->addZhuangBanYunDongXie(false);
  // Top and skirt together replace all three layers of the dress, and the sports shoes replace the
  // plain ones.
  EXPECT_THAT(worn(), UnorderedElementsAre("toufa", "toufa_hou", "yundongxie", "shangyi", "xiayi"));
}

}  // namespace
}  // namespace game
