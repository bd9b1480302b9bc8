/*
 * Plays through the promotion views as a player would: the exit dialog, the wall and strips of
 * apps, the rating and privacy buttons, house ads and the policy page. The tests tap, drag and
 * wait in game time, then look at the nodes on screen, at the calls and last argument that reached
 * the host, and at whether the banner is wanted. Content comes from the fixture's server, so a
 * test first waits for it to arrive and then touches it. The last suite checks the layout of the
 * title screen in several window sizes.
 */
#include "ads/AdServerFixture.h"
#include "ads/SDKManager.h"
#include "ads/promotion/AppWidgets.h"
#include "ads/promotion/HouseAdViews.h"
#include "ads/promotion/KWAppTuiChuView.h"
#include "ads/promotion/KWAppView.h"
#include "ads/promotion/KWYinSiView.h"
#include "ads/promotion/PrivacyButtons.h"
#include "ads/promotion/RatingViews.h"
#include "app/HomeView.h"
#include "app/LanguageViews.h"
#include "engine/widgets/Label.h"
#include "robot/Monkey.h"
#include "services/LanguageManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Promotion : public AdServerFixture {
 protected:
  // Long enough for a panel to finish sliding in or out. The exit dialog test relies on 0.25 being
  // too short.
  static constexpr double kSlide = 0.35;

  static bool bannerWanted() { return SDKManager::getInstance()->getBannerVisible(); }

  // A tile carries the id of its app as its tag. Hidden tiles are skipped, so spare ones do not
  // count.
  static std::vector<int> shownApps(const Node& container) {
    std::vector<int> ids;
    for (const Node* tile : container.children()) {
      if (tile->isShown()) ids.push_back(tile->tag());
    }
    return ids;
  }

  static std::vector<std::vector<int>> wallRows() {
    std::vector<std::vector<int>> rows;
    for (const Node* row : view<KWAppView>().ui("app").children()) rows.push_back(shownApps(row->at("app")));
    return rows;
  }

  static void openWall() {
    tap(view<KWAppHomeView>().ui("app_btn"));
    wait(kSlide);
  }

  // The reference is good until the dialog closes, so a test that closes it has to open it again
  // for a new one.
  static KWAppTuiChuView& openExitDialog() {
    pressBack();
    wait(kSlide);
    return view<KWAppTuiChuView>();
  }
};

TEST_F(Promotion, BackOpensOneExitDialogWhichClosesOrQuits) {
  options.adServer = "";
  launchToTitle();
  // The banner is switched on first so that its hiding and its return can both be seen.
  SDKManager::getInstance()->showBanner();
  pressBack();
  wait(0.25);
  // A tap on the quit button during the slide must do nothing. The second press of back then finds
  // this dialog and adds no other.
  tap(view<KWAppTuiChuView>().ui("tuichu/tuichu"));  // Still sliding.
  auto& dialog = openExitDialog();
  EXPECT_FALSE(director().isQuitting());
  EXPECT_EQ(director().scene()->children("tuichu").size(), 1U);
  EXPECT_FALSE(bannerWanted());
  // The rating button lies beneath the dialog, which has to swallow the tap.
  tap(view<RateUsView>().ui("common"));
  EXPECT_EQ(hostCalls("onCommon"), 0);
  tap(dialog.ui("tuichu/close"));
  wait(kSlide);
  EXPECT_FALSE(findView<KWAppTuiChuView>());
  EXPECT_TRUE(bannerWanted());
  tap(openExitDialog().ui("tuichu/tuichu"));
  EXPECT_TRUE(director().isQuitting());
}

TEST_F(Promotion, TheWallCoversTheDialogThatOpenedItEvenAfterASceneSwitch) {
  serveApps(10);
  launchToTitle();
  openExitDialog();
  closePromotions();
  auto& dialog = openExitDialog();
  // The dialog outlives the change of scene, so the reference taken before it still holds.
  goTo(SCENE_HOME);
  tap(dialog.ui("tuichu/gengguo"));
  wait(kSlide);
  // The wall now covers the quit button, so this tap must not get through to it.
  tap(dialog.ui("tuichu/tuichu"));
  EXPECT_FALSE(director().isQuitting());
  tap(view<KWAppView>().at("fanhui/fanhui"));
  wait(kSlide);
  EXPECT_FALSE(findView<KWAppView>());
  // Closing the wall leaves the dialog open, and the banner stays away until that is gone too.
  EXPECT_FALSE(bannerWanted());
  const std::vector<int> shown = shownApps(dialog.ui("tuichu/app"));
  // A set drops repeats, so three in it means three different apps out of the ten.
  ASSERT_EQ(std::set(shown.begin(), shown.end()).size(), 3U);
  tap(dialog.ui("tuichu/app/@2"));
  EXPECT_EQ(app().host.lastArgument, "store/" + std::to_string(shown[2]));
}

TEST_F(Promotion, TheMonkeyPlaysOnAfterQuitting) {
  options.adServer = "";
  launchToTitle();
  tap(openExitDialog().ui("tuichu/tuichu"));
  playMonkey(1, 20);
  // The monkey's play calls off the quitting and leaves no dialog behind, so a run can go on past
  // the quit button.
  EXPECT_FALSE(director().isQuitting());
  EXPECT_FALSE(director().scene()->child("tuichu"));
}

TEST_F(Promotion, TheWallHasRowsOfSix) {
  launchToTitle();
  const std::vector<int> first{1, 2, 3, 4, 5, 6};
  // Each row is filled before the next begins: 13 apps make 6 + 6 + 1, and none make no row at
  // all.
  const std::map<int, std::vector<std::vector<int>>> cases{
      {0, {}}, {6, {first}}, {7, {first, {7}}}, {13, {first, {7, 8, 9, 10, 11, 12}, {13}}}};
  for (const auto& [count, rows] : cases) {
    serveApps(count);
    reloadList();
    openWall();
    // A tap at the edge must not scroll the wall, so the title stays at 622 however many rows
    // there are.
    tap({600, 10});
    EXPECT_EQ(wallRows(), rows) << count;
    EXPECT_NEAR(view<KWAppView>().ui("biaoti").windowPosition().y, 622, 0.01) << count;
    closePromotions();
  }
}

TEST_F(Promotion, TheWallFillsWhenTheListComesAndADragScrollsWhereATapOpens) {
  launchToTitle();
  openWall();
  EXPECT_THAT(wallRows(), IsEmpty());
  serveApps(25);
  // 25 apps fill four rows of six and start a fifth.
  ASSERT_TRUE(eventually([] { return wallRows().size() == 5; }));
  const Node& rows = view<KWAppView>().ui("app");
  // A move of 21 is already a drag and opens nothing, while the move of 19 further down still
  // counts as a tap. The limit lies between them.
  drag(rows.at("@0/app/#2"), Spot(rows.at("@0/app/#2")) + Vec2{21, 0});
  drag(rows.at("@1/app/#8"), {300, 679});
  wait(2);
  EXPECT_EQ(hostCalls("onOpenOther"), 0);
  const Node& last = rows.at("@4/app/#25");
  // After the long drag the last row must be in the window, or its app could never be tapped.
  EXPECT_GE(last.at("card").windowBox().y, 0);
  drag(last, Spot(last) + Vec2{19, 0});
  EXPECT_EQ(app().host.lastArgument, "store/25");
}

TEST_F(Promotion, TheStripShowsItsAppsOnceThereAreAny) {
  launchToTitle();
  const Node& tiles = view<KWAppHomeView>().ui("app");
  EXPECT_THAT(shownApps(tiles), IsEmpty());
  serveApps(1);
  ASSERT_TRUE(eventually([&] { return tiles.at("@0/icon").isShown(); }));
  EXPECT_THAT(shownApps(tiles), ElementsAre(1));
  EXPECT_EQ(tiles.at<Label>("@0/name").text(), "App 1");
  EXPECT_FALSE(tiles.find("@0/loader_view"));
  // With a single app the second tile is hidden and must not react.
  tap(tiles.at("@1"));
  EXPECT_EQ(hostCalls("onOpenOther"), 0);
  tap(tiles.at("@0"));
  EXPECT_EQ(app().host.lastArgument, "store/1");
}

TEST_F(Promotion, ARefilledTileKeepsItsIconsSize) {
  serveApps(2);
  // The first icon is 96 wide and this one 32, yet the tile has to draw both at 80.
  server.on("/icon/2", {png(32, 32)});
  launchToTitle();
  const Node& tile = director().scene()->addChild(create<KWAppDiTuView>())->ui("app/@0");
  // The same tile shows the two apps in turn, so a size left over from one would show on the
  // other.
  for (const int id : {1, 2, 1, 2}) {
    ASSERT_TRUE(eventually([&] { return tile.tag() == id && tile.at("icon").isShown(); }));
    EXPECT_NEAR(tile.at("icon").box().width, 80, 0.01);
  }
  // The loop ended on app 2, so that is the one the tap opens.
  tap(tile);
  EXPECT_EQ(app().host.lastArgument, "store/2");
}

TEST_F(Promotion, TheSideStripTakesOnlyTouchesOnItsTilesAndTheCornerButtonFollowsTheLanguage) {
  serveApps(3);
  launchToTitle();
  auto* strip = openOverScene<KWADAppView>();
  tap(strip->ui("app/#3"));
  EXPECT_EQ(app().host.lastArgument, "store/3");
  // The strip lies over the scene, but a touch beside its tiles has to reach the privacy button
  // below.
  tap(view<YinSiZhengCeShuPingView>().ui("yinsizhengce/#2"));
  EXPECT_EQ(hostCalls("onYinSiZhengCe"), 1);
  strip->addExitAction();
  wait(kSlide);
  // The window is 1210 wide, so the strip has left it on the right. The tenth allows for rounding.
  EXPECT_GE(strip->ui("app").windowBox().x, 1209.9);
  strip->removeFromParent();

  goTo(SCENE_DITU);
  auto* corner = director().scene()->addChild(create<KWAppZhuAnNiuView>());
  // The button does not notice the list's new language by itself and has to be told afterwards.
  appList().changeLanguage("zh-CN");
  corner->changeLanguage();
  EXPECT_EQ(corner->ui<Sprite>("app_btn").image(), "kwad/kwad_hengping/app_home1_z.png");
  // The face changes every half second and returns to the first after four. The two short waits
  // place each check in the middle of a face's time.
  for (const int face : {1, 2, 3, 0, 1}) {
    wait(0.25);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(corner->ui("gundong").children()[i]->isVisible(), i == face);
    wait(0.25);
  }
  tap(corner->ui("app_btn"));
  EXPECT_TRUE(findView<KWAppView>());
}

TEST_F(Promotion, RatingActsWhereverTheTouchEndsButPrivacyOnlyOnItsButton) {
  launch();
  LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_SPANISH);
  goTo(SCENE_HOME);
  EXPECT_EQ(view<RateUsView>().ui<Sprite>("common").image(), "rateus/pingjia.png");
  // The touch starts on the button and ends far away, which still counts for rating. The same drag
  // on the privacy button further down does not.
  drag(view<RateUsView>().ui("common"), {600, 400});
  EXPECT_EQ(hostCalls("onCommon"), 1);
  const Node& faces = view<YinSiZhengCeShuPingView>().ui("yinsizhengce");
  EXPECT_THAT(shownApps(faces), ElementsAre(5));
  drag(faces.at("#5"), {600, 400});
  EXPECT_EQ(hostCalls("onYinSiZhengCe"), 0);
  tap(faces.at("#5"));
  tap(director().scene()->addChild(create<YinSiZhengCeHengPingView>())->ui("yinsizhengce/#5"));
  // One tap on each of the two privacy views makes two, and the drag has added nothing.
  EXPECT_EQ(hostCalls("onYinSiZhengCe"), 2);
}

TEST_F(Promotion, ThePromptSavesWhetherThePlayerChoseToRate) {
  options.presets = {{"pingfen_chuxianlevel", 7}};
  launchToTitle();
  // The button that rates comes last because the host calls add up over the rounds.
  for (const std::string button : {"quxiao", "close", "queren"}) {
    const auto* prompt = openPopup<PingFenView>();
    wait(0.6);
    tap(prompt->ui(button));
    wait(0.6);
    EXPECT_FALSE(findView<PingFenView>());
    // The default is true, so for the first two buttons a choice that was never saved would fail
    // as well.
    EXPECT_EQ(saved<bool>("pingfen_ispingfen", true), button == "queren");
    EXPECT_EQ(hostCalls("onCommon"), button == "queren" ? 1 : 0);
  }
  EXPECT_EQ(saved("pingfen_chuxianlevel"), 7);
}

TEST_F(Promotion, APictureAdStaysWhenTappedAndLoadsTheNextWhenClosed) {
  launchToTitle();
  // Nothing is loaded yet, so the ad has to be asked for again once it is there.
  houseAd().showKWAD();
  loadHouseAd(server.url("/picture"));
  EXPECT_EQ(server.requests(kAdvert).size(), 1U);
  houseAd().showKWAD();
  wait(kSlide);
  auto& ad = view<KWADView>();
  EXPECT_FALSE(ad.layout().find("chaye/icon"));
  EXPECT_NEAR(ad.ui("chaye/@0").box().height, 450, 0.01);
  tap(ad.ui("play"));
  EXPECT_EQ(app().host.lastArgument, "store/ad");
  EXPECT_FALSE(bannerWanted());
  tap(ad.ui("close"));
  wait(kSlide);
  EXPECT_FALSE(findView<KWADView>());
  EXPECT_TRUE(bannerWanted());
  // Closing the ad has already asked for the next one, picture included.
  EXPECT_EQ(request("/picture", 2), "GET /picture");
}

TEST_F(Promotion, AVideoAdPlaysInTheHostAndThenShowsItsPoster) {
  launchToTitle();
  // The address is known for a video despite the query after its ending, so the poster is fetched
  // as the picture.
  loadHouseAd(server.url("/film.mp4?hd"));
  EXPECT_THAT(server.requests("/poster"), ElementsAre("GET /poster"));
  app().host.answers["getVideoState"] = "playing";
  auto& ad = *openOverScene<KWADVideoView>();
  wait(5);
  // While the film plays, a tap must not open the store, so the last argument is still the film's
  // address.
  tap(ad.at("ad"));
  EXPECT_EQ(app().host.lastArgument, server.url("/film.mp4?hd"));
  // An empty state ends the film, and the view turns to its poster by itself.
  app().host.answers["getVideoState"] = "";
  wait(2 * kSlide);
  EXPECT_FALSE(ad.child("video"));
  tap(ad.at("ad"));
  EXPECT_EQ(app().host.lastArgument, "store/ad");
  tap(ad.at("ad/close"));
  wait(kSlide);
  EXPECT_FALSE(findView<KWADVideoView>());

  ASSERT_TRUE(eventually([] { return houseAd().ad() && houseAd().ad()->image; }));
  app().host.answers["getVideoState"] = "playing";
  Node* interrupted = openOverScene<KWADVideoView>();
  wait(1);
  interrupted->removeFromParent();
  // Removing the view in mid-film stops the video. One call in all also shows that the film that
  // ended by itself needed none.
  EXPECT_EQ(hostCalls("stopVideo"), 1);
}

TEST_F(Promotion, AVideoThatIsNotOnTheWebNeverReachesTheHost) {
  launchToTitle();
  loadHouseAd("file:///private/film.mp4");
  const auto* ad = openOverScene<KWADVideoView>();
  // With nothing to play, the poster shows without any answer from the host.
  wait(2 * kSlide);
  EXPECT_EQ(hostCalls("playVideo"), 0);
  EXPECT_TRUE(ad->at("ad").isShown());
}

TEST_F(Promotion, ThePolicyShowsWhenItComesAndScrollsToItsEndHoweverLong) {
  launchToTitle();
  auto& page = *openOverScene<KWYinSiView>();
  wait(1);
  // A drag before the text has come must leave the waiting page as it is.
  drag({600, 100}, {600, 500});
  EXPECT_TRUE(page.child("loader_view"));
  std::string html;
  for (int i = 1; i <= 500; ++i) html += "<p>Clause " + std::to_string(i) + "</p>";
  // The reply is set with the page already open, so the page has to go on asking until it gets
  // one.
  server.on(kPolicy, {R"({"data":{"content":")" + html + R"("}})"});
  ASSERT_TRUE(eventually([&] { return page.child("scroll_view") != nullptr; }));
  EXPECT_FALSE(page.child("loader_view"));
  const Rect visible = page.at("scroll_view").windowBox();
  EXPECT_TRUE(visible.contains(page.ui("info").windowPosition()));
  // Twenty drags of 500 are more than the text needs, so this also checks that scrolling stops at
  // the end.
  for (int i = 0; i < 20; ++i) drag({600, 50}, {600, 550});
  // A long text is split over several labels, and the last of them has to hold the final clause.
  const auto& last = dynamic_cast<Label&>(*page.layout().children().back());
  EXPECT_THAT(last.text(), testing::EndsWith("Clause 500"));
  EXPECT_TRUE(visible.contains({600, last.windowBox().y}));
  tap(page.at("fanhui/fanhui"));
  wait(kSlide);
  EXPECT_FALSE(findView<KWYinSiView>());
  EXPECT_TRUE(bannerWanted());
}

class TitleWidgets : public Promotion, public testing::WithParamInterface<Size> {};

TEST_P(TitleWidgets, StayInTheWindowAndClearOfEachOther) {
  options.size = GetParam();
  serveApps(2);
  launchToTitle();
  std::vector<Node*> parts = view<YinSiZhengCeShuPingView>().ui("yinsizhengce").children();
  // The parts before this index are the language faces of one button, which share a place.
  const std::size_t faces = parts.size();
  const auto& strip = view<KWAppHomeView>();
  parts.insert(parts.end(), {&strip.ui("app_btn"), &strip.ui("app/@0/icon"), &strip.ui("app/@1/icon"),
                             &view<RateUsView>().ui("common"), &view<LanguagePaoPaoView>().ui("paopao/#2"),
                             &view<HomeView>().ui("start"), &view<HomeView>().ui("title")});
  const Rect window{0, 0, GetParam().width, GetParam().height};
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const Rect box = parts[i]->windowBox();
    EXPECT_TRUE(window.contains({box.x, box.y}) && window.contains({box.right(), box.top()})) << i;
    // Starting at faces at the earliest leaves the faces uncompared with each other: with 5 of
    // them, part 0 starts at 5 and part 6 at 7.
    for (std::size_t j = std::max(i + 1, faces); j < parts.size(); ++j) {
      EXPECT_FALSE(box.intersects(parts[j]->windowBox())) << i << " and " << j;
    }
  }
}

// The proportions run from 1.33 through about 1.78 to about 2.17, so the layout is tried in a
// squarer and a wider window than the first.
INSTANTIATE_TEST_SUITE_P(Windows, TitleWidgets, testing::Values(Size{1210, 680}, Size{1024, 768}, Size{2340, 1080}));

}  // namespace
}  // namespace game
