/*
 * Checks how the game talks to its ad server: what it sends, which replies it accepts, how it
 * sizes pictures, and how it behaves when the server is slow, wrong or absent. The server tests
 * set replies by path, launch the game, run frames through eventually until something changes, and
 * then compare the managers' state with the requests that the server recorded. Options count from
 * launch on, while a reply can be replaced in the middle of a test. Lists, adverts, policies and
 * pictures are all tried against the same table of bad replies. The tests of locale tags and
 * policy text need no server.
 */
#include "ads/AdServerFixture.h"
#include "ads/promotion/AppWidgets.h"
#include "ads/promotion/HouseAdViews.h"
#include "ads/promotion/KWAppView.h"
#include "ads/promotion/RatingViews.h"
#include "ads/server/KWYinSiManager.h"
#include "ads/server/LocaleTags.h"
#include "app/LanguageViews.h"
#include "engine/scene/Texture.h"
#include "platform/desktop/Launch.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, which is why it stands in the namespace of
// Size. A failed comparison then reads like 112 x 28.
void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << " x " << size.height;
}

}  // namespace engine

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

class AdServer : public AdServerFixture {
 protected:
  // The ids come in list order, so a gap in them shows which entries were left out.
  static std::vector<int> ids() {
    std::vector<int> result;
    for (const KWAPP_TYPE& app : appList().apps()) result.push_back(app.id);
    return result;
  }

  /// Whatever would be `good` if it came whole and well, in every other way.
  std::map<std::string, Reply> badReplies(const std::string& good) const {
    // Entries built on the good text differ from it in one respect, so each fails for that respect
    // alone: the huge one just adds 9 << 20, or 9,437,184, spaces, which JSON allows after a
    // value. The endless redirect needs the test to have set up /loop to point to itself.
    return {
        {"not found", {good, 404}},
        {"not quite 200", {good, 203}},
        {"cut off", {good, 200, Reply::kCutOff}},
        {"empty", {""}},
        {"not JSON", {"<html>Sorry</html>"}},
        {"no object", {"[1]"}},
        {"no data", {"{}"}},
        {"data of the wrong type", {R"({"data":"apps"})"}},
        {"members of the wrong type", {R"({"data":{"apps":{},"content":[],"advert_id":"1"}})"}},
        {"endless nesting", {std::string(1'000'000, '[')}},
        {"endless exponent", {R"({"data":0.0000000000000000001e-2147483639})"}},
        {"huge", {good + std::string(9 << 20, ' ')}},
        {"redirect to a file", {"file://" + platform::findResources().string() + "/icon.png", 0, Reply::kRedirect}},
        {"endless redirect", {server.url("/loop"), 0, Reply::kRedirect}},
    };
  }
};

TEST(LocaleTags, FollowTheDevice) {
  // A tag that is not known as it stands falls back to en-US: pt and ru-RU do, though pt-BR and RU
  // are known. The one-letter and empty tags try input too short to hold a language code.
  const std::map<std::string, std::string> languages{{"zh-Hant-TW", "zh-TW"},
                                                     {"zh-Hans-CN", "zh-CN"},
                                                     {"pt-BR", "pt-BR"},
                                                     {"pt", "en-US"},
                                                     {"ru-RU", "en-US"},
                                                     {"RU", "RU"},
                                                     {"IN", "IN"},
                                                     {"ur", "ur-PK"},
                                                     {"z", "en-US"},
                                                     {"", "en-US"}};
  for (const auto& [device, tag] : languages) EXPECT_EQ(languageTagFor(device), tag) << device;
  // Countries match in capitals and at exactly two letters, so us and USA both give other.
  const std::map<std::string, std::string> countries{{"AF", "fa_AF"},  {"SG", "SG"},    {"US", "en-US"},
                                                     {"MV", "div-MV"}, {"VE", "es-VE"}, {"us", "other"},
                                                     {"USA", "other"}, {"N ", "other"}, {"", "other"}};
  for (const auto& [device, tag] : countries) EXPECT_EQ(countryTagFor(device), tag) << device;
  int known = 0;
  // This walks all 676 pairs of capitals, with the quotient as first letter and the remainder as
  // second: i = 474 gives 18 and 6, which is SG. The total catches an entry lost from or added to
  // the table that the cases above do not name.
  for (int i = 0; i < 26 * 26; ++i)
    known += countryTagFor(std::string{char('A' + i / 26), char('A' + i % 26)}) != "other";
  EXPECT_EQ(known, 109);
}

TEST(PrivacyText, HtmlBecomesPlainLines) {
  // A closing paragraph or a line break ends a line, other tags vanish, and an entity becomes a
  // space, even the one for an ampersand. A lone angle bracket or ampersand stays, and even an
  // empty text ends in a newline.
  const std::map<std::string, std::string> cases{{"<p>One</p><p>Two<br/>Three</p>", "One\nTwo\nThree\n"},
                                                 {"<b>a</b>&nbsp;b", "a b\n"},
                                                 {"1 > 0 <i>x; y&amp;z", "1 > 0 x; y z\n"},
                                                 {"a < b & c", "a < b & c\n"},
                                                 {"a</p></p>b", "a\n\nb\n"},
                                                 {"", "\n"}};
  for (const auto& [html, text] : cases) {
    KWYinSiManager::getInstance()->decodeNeiRong(html);
    EXPECT_EQ(KWYinSiManager::getInstance()->getYinSiInfo(), text) << html;
  }
}

TEST_F(AdServer, EveryRequestIsSpeltAsTheServerReadsIt) {
  // Language and country disagree, so each request shows which one it follows: the list and the
  // policy send zh-CN from the language, while the advert request and the click reports send de-AT
  // from the country.
  options.language = "zh-Hans-CN";
  options.country = "AT";
  // With an install id already saved none is made up, so the mac_ip in the requests is known
  // beforehand.
  options.presets = {{"kwad_mac_ip", "1234"}};
  serveApps(1);
  launchToTitle();
  request("/icon/1");
  ASSERT_TRUE(eventually([] { return appList().getApp(1).image != nullptr; }));
  tap(view<RateUsView>().ui("common"));
  tap(view<KWAppHomeView>().ui("app_btn"));
  // Asking for the text while there is none is what sends the policy request.
  KWYinSiManager::getInstance()->getYinSiInfo();
  loadHouseAd(server.url("/picture"));
  houseAd().showKWAD();
  houseAd().clickKWAD();
  houseAd().setupKWAD();
  // The path matches as a prefix, so the slash counts every request, and this waits for the
  // eleventh.
  request("/", 11);
  // The order of arrival is left open, but each request must come exactly once, and one too many
  // fails as well.
  EXPECT_THAT(
      server.requests(),
      testing::UnorderedElementsAre(
          "POST /v1/api/appList id=11&country=zh-CN&limit=1000",
          "POST /v1/api/checkCode app_code=Q7318260&app_bag=com.zestmoor.Zestmoor", "GET /icon/1",
          "POST /v1/api/commentClick country=de-AT&app_code=Q7318260",
          "POST /v1/api/moreClick country=de-AT&app_code=Q7318260", "POST /v1/api/protocolZestmoor country=zh-CN",
          "POST /v1/api/advert country=de-AT&app_code=Q7318260&mac_ip=1234", "GET /picture",
          "POST /v1/api/advertSuccess country=de-AT&app_code=Q7318260&mac_ip=1234&advert_id=42",
          "POST /v1/api/click country=de-AT&app_code=Q7318260&advert_code=a&b é",
          "POST /v1/api/setup country=de-AT&app_code=Q7318260&advert_bag=&mac_ip=1234"));
}

TEST_F(AdServer, TheInstallIdIsMadeAndSavedWhenItIsFirstNeeded) {
  launch();
  // Launching alone must not make an id.
  EXPECT_EQ(saved<std::string>("kwad_mac_ip"), "");
  houseAd().setupKWAD();
  // Read straight after the call, so the id has to be in the save by then and not just in memory.
  const auto id = saved<std::string>("kwad_mac_ip");
  EXPECT_THAT(id, testing::MatchesRegex("1700000000[0-8]{3}"));
  EXPECT_THAT(request("/v1/api/setup"), testing::EndsWith("&mac_ip=" + id));
}

TEST_F(AdServer, PickingALanguageFetchesTheAppsAndThePolicyAgainInIt) {
  options.language = "de-DE";
  serveApps(1);
  launchToTitle();
  // A text put in by hand gives the language change something to discard. The server has no policy
  // reply here, so the text stays empty afterwards.
  KWYinSiManager::getInstance()->decodeNeiRong("Datenschutz");
  tap(view<LanguagePaoPaoView>().ui("paopao/#2"));
  tap(view<LanguageView>().ui("language#1"));
  wait(3);
  EXPECT_THAT(request(kAppList, 1), testing::HasSubstr("country=de-DE"));
  EXPECT_THAT(request(kAppList, 2), testing::HasSubstr("country=zh-CN"));
  EXPECT_EQ(KWYinSiManager::getInstance()->getYinSiInfo(), "");
  EXPECT_EQ(view<KWAppHomeView>().ui<Sprite>("app_btn").image(), "kwad/kwad_hengping/app_home1_z.png");
}

TEST_F(AdServer, TheGameItselfBrokenEntriesAndThoseBeyondTheLimitAreLeftOutButCounted) {
  const std::string own = R"({"app_name":"","app_url":"","app_image":"","app_bag":"com.zestmoor.Zestmoor"})";
  const std::string wrong = R"({"app_name":1,"app_url":"","app_image":"","app_bag":"b"})";
  // An id is a position in the served list. Position 1 is good, 2 is the game itself, 3 to 5 are a
  // null, an empty object and a name that is a number, and good entries go on from 6.
  std::string apps = appJson(1) + "," + own + ",null,{}," + wrong;
  for (int n = 6; n <= 1500; ++n) apps += "," + appJson(n);
  server.on(kAppList, {listJson(apps)});
  launch();
  // No frame has run since the launch, so the load it started cannot have been delivered yet.
  EXPECT_FALSE(appList().isLoadIdle());
  awaitList();
  const std::vector<int> kept = ids();
  // Kept are 1 and 6 to 1000, which is 1 + 995 = 996.
  ASSERT_EQ(kept.size(), 996U);
  EXPECT_THAT(std::vector(kept.begin(), kept.begin() + 3), ElementsAre(1, 6, 7));
  EXPECT_EQ(kept.back(), 1000);
  // An id that was left out, lies past the limit or is not positive gets an app whose own id is 0.
  for (const int id : {2, 1001, 0, -1}) EXPECT_EQ(appList().getApp(id).id, 0) << id;
  for (const int id : {1, 6, 1000}) EXPECT_EQ(appList().getApp(id).app_name, "App " + std::to_string(id));
}

TEST_F(AdServer, PicturesAreKeptNoLargerThanTheyAreShown) {
  constexpr int kLargest = ImageCodec::kLargestSide;
  // Served, and kept.
  const std::vector<std::pair<Size, Size>> icons{{{kLargest, kLargest}, {112, 112}},
                                                 {{kLargest, kLargest / 4}, {112, 28}},
                                                 {{1, kLargest}, {1, 112}},
                                                 {{100, 60}, {100, 60}}};
  serveApps(static_cast<int>(icons.size()));
  // These replies replace the equal icons that serveApps has just set.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const Size served = icons[i].first;
    server.on("/icon/" + std::to_string(i + 1), {png(static_cast<int>(served.width), static_cast<int>(served.height))});
  }
  launchToTitle();
  tap(view<KWAppHomeView>().ui("app_btn"));  // The wall shows them all.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    ASSERT_TRUE(eventually([&] { return appList().getApp(id).image != nullptr; })) << id;
    EXPECT_EQ(appList().getApp(id).image->pixels().size(), icons[i].second) << testing::PrintToString(icons[i].first);
  }
  wait(1);  // Where it is shown largest, the icon is drawn pixel for pixel.
  EXPECT_NEAR(view<KWAppView>().ui("app/@0/app/#1/icon").box().width, 112, 0.01);

  // Unlike icons, ad pictures have each side limited by itself, to 800 and 450: the square one
  // ends up as 800 x 450, and one 300 high keeps its height.
  for (const auto& [served, kept] : std::vector<std::pair<Size, Size>>{
           {{kLargest, kLargest}, {800, 450}}, {{kLargest, 300}, {800, 300}}, {{640, 360}, {640, 360}}}) {
    server.on("/picture", {png(static_cast<int>(served.width), static_cast<int>(served.height))});
    server.on(kAdvert, {adJson(server.url("/picture"))});
    // Closing drops the current ad and loads the next, so both replies must be in place before it.
    // Otherwise the wait below could end on the previous picture.
    houseAd().closeKWAD();
    ASSERT_TRUE(eventually([] { return houseAd().ad() && houseAd().ad()->image; }));
    EXPECT_EQ(houseAd().ad()->image->pixels().size(), kept) << testing::PrintToString(served);
  }
}

TEST_F(AdServer, ABadReplyLeavesNoAppsNoAdAndNoPolicy) {
  // The endless redirect in each of the three tables leads here.
  server.on("/loop", {server.url("/loop"), 0, Reply::kRedirect});
  launch();
  goTo(SCENE_DITU);  // Where no view asks for anything.
  for (const auto& [what, reply] : badReplies(listJson(appJson(1)))) {
    SCOPED_TRACE(what);
    // A good list comes first in every round, so an empty one afterwards is the work of the bad
    // reply and not left over from the round before.
    serveApps(1);
    reloadList();
    ASSERT_THAT(ids(), ElementsAre(1));
    server.on(kAppList, reply);
    reloadList();
    EXPECT_THAT(ids(), IsEmpty());
  }
  for (const auto& [what, reply] : badReplies(adJson(server.url("/picture")))) {
    loadHouseAd(server.url("/picture"));
    server.on(kAdvert, reply);
    houseAd().onLoadADHttp();
    EXPECT_TRUE(eventually([] { return !houseAd().ad(); })) << what;
  }
  for (const auto& [what, reply] : badReplies(R"({"data":{"content":"Bad"}})")) {
    server.on(kPolicy, reply);
    // Each round of the wait asks for the text, which sends another request once the last has been
    // answered in vain. When the third new one arrives, two answers have been dealt with.
    const std::size_t answeredTwice = server.requests(kPolicy).size() + 3;
    eventually([&] {
      // A reply wrongly accepted ends the wait early, and its text then fails the assertion below.
      return !KWYinSiManager::getInstance()->getYinSiInfo().empty() || server.requests(kPolicy).size() >= answeredTwice;
    });
    ASSERT_EQ(KWYinSiManager::getInstance()->getYinSiInfo(), "") << what;
  }
}

TEST_F(AdServer, WhatIsNoFitPictureIsAFailedDownload) {
  server.on("/loop", {server.url("/loop"), 0, Reply::kRedirect});
  launch();
  std::map<std::string, Reply> replies = badReplies(png(8, 8));
  // One pixel over the largest side is enough, even at a height of 1.
  replies["too many pixels"] = {png(ImageCodec::kLargestSide + 1, 1)};
  replies["half a picture"] = {png(8, 8).substr(0, 45)};
  const auto expectNoAd = [this](const std::string& address) {
    server.on(kAdvert, {adJson(address)});
    houseAd().onLoadADHttp();
    // The advert itself is valid, so it must appear first. Only then can its picture fail and take
    // it away again, which the next wait looks for.
    ASSERT_TRUE(eventually([] { return houseAd().ad().has_value(); }));
    eventually([] { return !houseAd().ad() || houseAd().ad()->image; });
    EXPECT_FALSE(houseAd().ad());
  };
  for (const auto& [what, reply] : replies) {
    SCOPED_TRACE(what);
    server.on("/bad", reply);
    expectNoAd(server.url("/bad"));
  }
  // The same local file as in the table, but named by the advert directly instead of through a
  // redirect.
  expectNoAd("file://" + platform::findResources().string() + "/icon.png");
  // An ordinary redirect between web addresses is still followed, so the refusals above do not
  // come from turning down redirects altogether.
  server.on("/moved", {server.url("/picture"), 0, Reply::kRedirect});
  loadHouseAd(server.url("/moved"));
}

TEST_F(AdServer, IconsComeOneAtATimeAndInTurnSoThatOneThatKeepsFailingHoldsUpNoOther) {
  serveApps(2);
  // A held request stays open, which keeps the first icon under way for as long as the test wants.
  server.on("/icon/1", {.manner = Reply::kHeld});
  server.on("/icon/2", {"", 404});
  launchToTitle();
  request("/icon/");
  // Both game time and real time pass here, so a second request would have had the chance to
  // arrive.
  wait(2);
  std::this_thread::sleep_for(100ms);
  EXPECT_THAT(server.requests("/icon/"), ElementsAre("GET /icon/1"));
  // Replacing the held reply lets the open request end, and the turn passes to the second icon.
  server.on("/icon/1", {"", 404});
  EXPECT_EQ(request("/icon/", 2), "GET /icon/2");
  server.on("/icon/2", {png(16, 16)});  // It failed once, and is good from now on.
  EXPECT_TRUE(eventually([] { return view<KWAppHomeView>().ui("app/#2/icon").isShown(); }));
  // Counting from here shows that the first icon is still being tried after the second has
  // succeeded.
  const std::size_t before = server.requests("/icon/1").size();
  EXPECT_EQ(request("/icon/1", before + 2), "GET /icon/1");
  EXPECT_TRUE(view<KWAppHomeView>().ui("app/#1").child("loader_view"));
}

TEST_F(AdServer, AnIconThatOutlivesItsListDoesNotGoToAnotherApp) {
  serveApps(2);
  server.on("/icon/1", {.manner = Reply::kHeld});
  launch();
  goTo(SCENE_DITU);
  awaitList();
  // This download belongs to app 1 of the old list. In the next list the id 1 stands for "App 2",
  // whose icon is at another address.
  appList().onDownAppHttp(1);
  server.on(kAppList, {listJson(appJson(2))});
  reloadList();
  server.on("/icon/1", {png(16, 16)});
  ASSERT_TRUE(eventually([] {
    // Icons load one at a time, so a request made while the old one is open may come to nothing
    // and is repeated in each round.
    if (!appList().getApp(1).image) appList().onDownAppHttp(1);
    return appList().getApp(1).image != nullptr;
  }));
  // The old icon is 16 wide and the right one 96, so the width tells which of them arrived.
  EXPECT_EQ(appList().getApp(1).image->size().width, 96);
}

TEST_F(AdServer, AServerThatNeverAnswersHoldsUpNeitherTheFramesNorQuitting) {
  for (const char* path : {kAppList, "/v1/api/checkCode"}) server.on(path, {.manner = Reply::kHeld});
  const auto start = std::chrono::steady_clock::now();
  // The game runs as a process of its own, so a hang on quitting would show in the time the whole
  // command takes.
  const CommandResult run =
      runCommand("(echo wait 20; sleep 1; echo back; echo wait 1) | ./zestmoor-drive --ad-server " + server.address());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr(R"("scene":2)"));
  EXPECT_EQ(server.requests().size(), 2U);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 15s) << "half the time-out";
}

TEST_F(AdServer, ARequestTimesOut) {
  server.on("/slow", {.manner = Reply::kHeld});
  startEngine();
  // A separate Http with a short time-out spares the test the wait for the game's own.
  const std::unique_ptr<Http> http = platform::makeCurlHttp(200ms);
  std::optional<bool> succeeded;
  http->send({server.url("/slow")}, [&](const HttpResponse& response) { succeeded = response.succeeded; });
  eventually([&] {
    // The frames serve the game's Http and not this one, so its answers have to be delivered by
    // hand. The optional keeps no answer yet apart from a failed one.
    http->deliver();
    return succeeded.has_value();
  });
  EXPECT_EQ(succeeded, false);
}

TEST_F(AdServer, WithoutAnAddressNothingLeavesTheMachine) {
  options.adServer = "";
  launch();
  server.on("/picture", {png(8, 8)});
  std::optional<bool> succeeded;
  // The address is complete and the server would answer it, so it is the empty ad server option
  // that stops the request. The callback still runs, with a failure.
  downloadPicture(server.url("/picture"), "", [&](const HttpResponse& response) { succeeded = response.succeeded; });
  frame();
  EXPECT_EQ(succeeded, false);
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace game
