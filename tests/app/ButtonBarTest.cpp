/*
 * Drives the button bar with simulated taps on a running game and checks what the player sees,
 * what the host is asked to do and which picture reaches the disk. A tap gets through to the bar
 * once openDrawer() has made it visible and unfolded it. A scene switch hides the bar, so it has
 * to be opened anew after each goTo(). The Screenshot fixture takes the same path to the popup
 * behind "save", and its tests compare the written file with captures of the scene tree.
 */
#include <fstream>

#include "ads/promotion/AppWidgets.h"
#include "ads/promotion/KWAppView.h"
#include "app/bar/ButtonLayer.h"
#include "app/bar/PrintScreenView.h"
#include "engine/ports/ImageCodec.h"
#include "engine/scene/RenderTexture.h"
#include "management/hud/ZhuUiView.h"
#include "services/LanguageManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Tries the bar's first child and then its second, so that tests need not know which of them holds
// a button. The fallback is at() and not find(), so a misspelt name stops the game with a message
// instead of giving a null reference.
Node& button(const std::string& name) {
  Node* drawerButton = buttonBar().find("@0/" + name);
  return drawerButton ? *drawerButton : buttonBar().at("@1/" + name);
}

// The 0.6 s let what the tap set off play out before the caller looks at the result.
void press(const Node& node) {
  tap(node);
  wait(0.6);
}

class ButtonBar : public GameTest {
 protected:
  /// The game never shows the bar by itself.
  static void openDrawer() {
    // This must come before the tap, because a hidden bar is deaf to it.
    buttonBar().setVisible(true);
    press(button("set_on"));
  }
};

TEST_F(ButtonBar, StaysHiddenAndDeafInEveryScene) {
  launchInto(SCENE_HOME);
  EXPECT_EQ(director().scene()->children()[1], &buttonBar());
  for (const CURRENTSCENE scene : {SCENE_DITU, SCENE_CANTING, SCENE_HOME}) {
    openDrawer();
    // Sets "next" visible before the switch; otherwise finding it hidden afterwards would prove
    // nothing.
    buttonBar().setNextVisible(true);
    goTo(scene);
    EXPECT_FALSE(buttonBar().isVisible());
    EXPECT_FALSE(button("next").isVisible());
    // Had the hidden bar taken this tap, the drawer would have unfolded and shown "set_off".
    press(button("set_on"));
    EXPECT_FALSE(button("set_off").isVisible());
  }
}

TEST_F(ButtonBar, TheDrawerUnfoldsAndATapBesideItFoldsIt) {
  launchInto(SCENE_DITU);
  openDrawer();
  // Window positions in the unfolded drawer. Neighbours are 88 units apart: 632, 544, 456 and so
  // on down the column, and 48 to 136 across to "home".
  const std::pair<const char*, Vec2> places[] = {{"set_off", {48, 632}}, {"home", {136, 632}},  {"music_on", {48, 544}},
                                                 {"save", {48, 456}},    {"common", {48, 368}}, {"map", {48, 280}}};
  for (const auto& [name, place] : places) {
    EXPECT_TRUE(button(name).isShown()) << name;
    EXPECT_LT((button(name).windowPosition() - place).length(), 0.01f) << name;
  }
  EXPECT_FLOAT_EQ(buttonBar().moreGamesButton().position().y, 172);

  tap({600, 300});
  wait(0.5);
  for (const char* name : {"set_off", "home", "music_on", "save", "common"}) EXPECT_FALSE(button(name).isShown());
  EXPECT_TRUE(button("set_on").isShown() && button("map").isShown());
  // Folding lifts "map" from 280 to 544, the place "music_on" had. That is three rows of 88, or
  // 264 units, and the more games button rises by the same 264, from 172 to 436.
  EXPECT_FLOAT_EQ(button("map").windowPosition().y, 544);
  EXPECT_FLOAT_EQ(buttonBar().moreGamesButton().position().y, 436);
}

TEST_F(ButtonBar, ItsButtonsSwitchSoundAndScenesAndReachTheHost) {
  launchInto(SCENE_DITU);
  openDrawer();
  press(button("music_on"));
  EXPECT_EQ(app().audio.musicVolume, 0);
  EXPECT_FALSE(button("music_on").isShown());
  press(button("music_off"));
  EXPECT_GT(app().audio.musicVolume, 0);
  press(button("common"));
  EXPECT_EQ(hostCalls("showCommon"), 1);

  for (const auto& [name, scene] : {std::pair{"home", SCENE_HOME}, {"next", SCENE_DITU}, {"map", SCENE_DITU}}) {
    // Every round starts from SCENE_CANTING, which is none of the expected targets, so a button
    // that does nothing cannot pass.
    goTo(SCENE_CANTING);
    hud().setVisible(false);
    director().scene()->removeChild("host_card");
    // Comes after goTo(), which hides the bar, and after the HUD is out of the way, since that
    // would catch the taps.
    openDrawer();
    buttonBar().setNextVisible(true);
    press(button(name));
    EXPECT_EQ(currentScene(), scene) << name;
  }
}

TEST_F(ButtonBar, NextSparklesOnlyWhenItAppears) {
  launchInto(SCENE_DITU);
  buttonBar().setNextVisible(true);
  const int sparkles = EffectLayer::getInstance()->childCount();
  EXPECT_GT(sparkles, 0);
  // Repeating the call on a visible button must add no effects. No time passes between the two
  // counts, so none can have run out either.
  buttonBar().setNextVisible(true);
  EXPECT_EQ(EffectLayer::getInstance()->childCount(), sparkles);
}

TEST_F(ButtonBar, TheMoreGamesButtonFollowsTheLanguageAndOpensTheWall) {
  launchInto(SCENE_HOME);
  LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_CHINESE);
  LanguageManager::getInstance()->setIsXiuGai(true);
  // The language is set before this switch, and the picture is checked after it.
  goTo(SCENE_DITU);
  const Sprite& face = buttonBar().moreGamesButton().ui<Sprite>("app_btn");
  EXPECT_EQ(face.image(), "kwad/kwad_hengping/app_home1_z.png");
  // The bar is still hidden after the switch, so this tap must not open the wall; the same tap
  // works once the drawer is open.
  press(face);
  EXPECT_FALSE(findView<KWAppView>());
  openDrawer();
  press(face);
  EXPECT_TRUE(findView<KWAppView>());
}

class Screenshot : public ButtonBar {
 protected:
  // Leaves the game with the screenshot popup open. The host is set before the launch, and its
  // answer, the path to write to, before "save" is tapped. The HUD is back on by the time the
  // picture is taken, so its absence from the file means something. The last step is tap() and not
  // press(), so the popup is returned without a further wait.
  PrintScreenView& takeOne() {
    options.host = HostKind::Silent;
    launchInto(SCENE_NONGCHANG);
    app().host.answers["getSDPictures"] = file;
    hud().setVisible(false);  // It covers the bar.
    openDrawer();
    hud().setVisible(true);
    tap(button("save"));
    return view<PrintScreenView>();
  }

  const std::string file = options.saveFolder / "picture.png";
};

/// The share of the pixels in the top left corner, where the HUD is, that are the same in both.
double likeness(const Image& one, const Image& other) {
  // Counts equal pixels in 100 rows of 400, hence the division by 40000. Both images must be at
  // least 400 by 100.
  int same = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 400; ++x) same += one.at(x, y) == other.at(x, y);
  }
  return same / 40000.0;
}

TEST_F(Screenshot, IsTheSceneWithoutTheHudAndIsHandedOverOnce) {
  PrintScreenView& popup = takeOne();
  const Image sceneAlone = director().capture(*MainLayer::getInstance(), {1210, 680});
  // The popup is hidden for this capture, which would otherwise show it as well, and is put back
  // for the taps that follow.
  popup.setVisible(false);
  const Image withHud = director().capture(*director().scene(), {1210, 680});
  popup.setVisible(true);
  EXPECT_FALSE(EffectLayer::getInstance()->isVisible());
  const Rect shown = popup.ui<RenderTexture>("png/print_screen").sprite().windowBox();
  EXPECT_NEAR(shown.width, popup.ui("core").windowBox().width, 1);
  EXPECT_NEAR(shown.y, popup.ui("core").windowBox().y, 1);

  tap(popup.ui("photo"));
  // "photo" has just been tapped, so the popup has handed its picture over and "email" must do
  // nothing.
  press(popup.ui("email"));
  EXPECT_EQ(hostCalls("savePrintScreen"), 1);
  EXPECT_EQ(hostCalls("sendEmailPrintScreen"), 0);
  std::ifstream bytes(file, std::ios::binary);
  const Image written = ports().images->decode(std::string(std::istreambuf_iterator<char>(bytes), {}));
  ASSERT_EQ(written.size(), (Size{1210, 680}));
  // The file has to match the main layer alone and differ clearly from the full scene. The second
  // check shows that the HUD really changes this corner, without which the first would say little.
  EXPECT_GT(likeness(written, sceneAlone), 0.95);
  EXPECT_LT(likeness(written, withHud), 0.7);

  const int banners = hostCalls("showBanner");
  press(popup.ui("close"));
  EXPECT_FALSE(findView<PrintScreenView>());
  EXPECT_TRUE(EffectLayer::getInstance()->isVisible());
  EXPECT_EQ(hostCalls("showBanner"), banners + 1);

  // A new popup may hand over again, this time by email.
  press(button("save"));
  press(view<PrintScreenView>().ui("email"));
  EXPECT_EQ(hostCalls("sendEmailPrintScreen"), 1);
}

TEST_F(Screenshot, TheHostHearsNothingOfAFileThatCouldNotBeWritten) {
  PrintScreenView& popup = takeOne();
  // The path runs through folders that do not exist, so writing fails. The failed attempt does not
  // use up the popup: "photo" still works below.
  app().host.answers["getSDPictures"] = file + "/no/such/folder.png";
  press(popup.ui("photo"));
  EXPECT_EQ(hostCalls("savePrintScreen"), 0);

  // A host that names no file at all is told all the same.
  app().host.answers["getSDPictures"] = std::nullopt;
  press(popup.ui("photo"));
  EXPECT_EQ(hostCalls("savePrintScreen"), 1);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace game
