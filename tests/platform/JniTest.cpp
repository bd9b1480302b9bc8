// libzestmoor.so in a real JVM. The build defines JAVAC only where it makes that library.
#ifdef JAVAC

#include <fstream>

#include "ads/AdServerFixture.h"
#include "ads/NativeCallbacks.h"
#include "ads/promotion/AppWidgets.h"
#include "ads/promotion/KWAppTuiChuView.h"
#include "app/HomeView.h"
#include "management/economy/ChongZhiView.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Rehearses each step in the headless game, to see where things are, and writes it into the Java host's script.
class Jni : public AdServerFixture {
 protected:
  // Separates words with tabs and ends the line after the last one. The last word is recognised by
  // address, so a repeated or empty word does not break the line early.
  void write(const std::vector<std::string>& words) {
    for (const std::string& word : words) script_ << word << (&word == &words.back() ? '\n' : '\t');
  }

  // Both sides spend the same time, which keeps the host's screen in step with the rehearsal.
  void play(double seconds) {
    wait(seconds);
    write({"wait", std::to_string(seconds)});
  }

  void touch(const Node& node, const std::string& untilCall = "") {
    // The position is taken before the tap, which may remove the node. The script counts y from
    // the top of a 680 high screen, so a spot at y 600 is written as 80.
    const Spot spot(node);
    write({untilCall.empty() ? "tap" : "tapUntil", std::to_string(spot.x), std::to_string(680 - spot.y), untilCall});
    tap(spot);
  }

  // Runs the callback in the rehearsal too, so that later taps are aimed at the screen the host
  // will be showing.
  void report(const std::string& hostClass, const std::string& callback) {
    runNativeCallback(callback);
    write({"report", hostClass, callback});
  }

  void quit() {
    pressBack();
    write({"back"});
    play(1);
    touch(view<KWAppTuiChuView>().ui("tuichu/tuichu"));
  }

  /// Compiles the host with one of its ADView classes, and gives what it prints.
  std::string perform(const std::string& adView) {
    // Closing flushes the script before the host reads it, so nothing can be written afterwards
    // and a test can perform just once.
    script_.close();
    const std::string work = folder_.path();
    const std::string host = SOURCE_FOLDER "/tests/platform/host/";
    // Resolves links first, since javac is often a link in a common folder, and then takes the
    // java that lies beside the real compiler.
    const std::string java = std::filesystem::canonical(JAVAC).replace_filename("java");
    const CommandResult run =
        runCommand("'" JAVAC "' -d " + work + " '" SOURCE_FOLDER "/src/platform/jni/java/com/zestmoor/Game.java' '" +
                   host + "'common/*.java '" + host + adView + "/ADView.java' && SDL_AUDIODRIVER=dummy '" + java +
                   "' -Xcheck:jni -Djava.library.path=. -cp " + work + " com.zestmoor.ad.Host " + work + "/script");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* complaint : {"WARNING", "LEAK", "missing resource"})
      EXPECT_THAT(run.output, Not(HasSubstr(complaint)));
    return run.output;
  }

  // The space tests quoting. The emoji lies outside the basic Unicode plane, where JNI's modified
  // UTF-8 differs from standard UTF-8, so a careless conversion would lead to another folder.
  std::string saveFolder() const { return folder_.path() / "存档 🍊"; }
  // Runs the driver on the host's save folder, either to prepare it or to read back what the host
  // saved.
  std::string drive(const std::string& arguments) const {
    return runCommand("echo saved | ./zestmoor-drive --save-dir '" + saveFolder() + "' " + arguments).output;
  }

 private:
  platform::TemporaryFolder folder_;
  // Must be declared after the folder, whose path it needs when it is constructed.
  std::ofstream script_{folder_.path() / "script"};
};

TEST_F(Jni, TheLibraryExportsItsEntryAndTheSevenReportsAndNothingElse) {
  // The sed step strips the common prefix, so a symbol without it would stay in the list at full
  // length. Sorting in the C locale puts capitals first whatever the machine's language, and xargs
  // joins the names into one line.
  EXPECT_EQ(
      runCommand("nm -D --defined-only -j libzestmoor.so | sed s/^Java_com_zestmoor_// | LC_ALL=C sort | xargs").output,
      "Game_back Game_frame Game_setInBackground Game_start Game_stop Game_touch ad_ADBannerView_onBannerSuccess "
      "ad_ADOpenView_onOpenEnd ad_ADOpenView_onOpenFail ad_ADOpenView_onOpenSuccess "
      "ad_ADRewardVideoView_onRewardVideoClose ad_ADRewardVideoView_onRewardVideoCloseComplete "
      "ad_ADRewardVideoView_onRewardVideoSuccess\n");
}

TEST_F(Jni, AHostShowsItsAdsAndThePlayerEarnsAReward) {
  server.on(kAppList, {listJson(R"({"app_name":"","app_url":"store/橙é🍊","app_image":"","app_bag":""})")});
  // The same step is set for the rehearsal and in the host's save folder, so both start from the
  // same screen.
  options.presets = {{"xinshou", 39}};
  drive("--set xinshou=39");
  launch();
  // The app tapped later comes from this list, so it has to be there before the steps are
  // rehearsed.
  awaitList();
  write({"start", "resources", saveFolder(), server.address()});
  play(1);
  report("ADOpenView", "onOpenSuccess");
  play(10);
  report("ADOpenView", "onOpenEnd");
  play(6);
  write({"pixel", "880", "5", "sky"});
  report("ADBannerView", "onBannerSuccess");
  // The same pixel is read before and after the banner report. It must turn from a colour that is
  // not near black in red to opaque black.
  write({"pixel", "880", "5", "banner"});  // The strip is 335 wide.
  touch(view<KWAppHomeView>().ui("app/@0"), "onOpenOther");
  touch(view<HomeView>().ui("start"));
  play(9);
  write({"away"});
  const std::vector<Node*> nodes = allNodes();
  // Searches by name across the whole node tree, through a projection on the node pointers.
  touch(**std::ranges::find(nodes, "chognzhi", &Node::name));
  play(1);
  // Plays both endings, a plain close and a completed one. The save finishes at 1200, which is 200
  // above the usual starting gold.
  for (const char* ending : {"onRewardVideoClose", "onRewardVideoCloseComplete"}) {
    report("ADRewardVideoView", "onRewardVideoSuccess");
    touch(view<ChongZhiView>().ui("shipin"));
    report("ADRewardVideoView", ending);
    play(4);
  }
  quit();

  const std::string output = perform("full");
  EXPECT_THAT(output, testing::MatchesRegex("call hideBanner\ncall showOpen\ncall showBanner\n"
                                            "sky ff[1-9a-f].....\nbanner ff000000\n"
                                            "call onOpenOther\nwith store/橙é🍊\n(call showAdmobInterstitial\n)?"
                                            "call showRewardVideo\ncall showRewardVideo\ncall hideBanner\nquit\n"));
  // The rehearsal asks the same server for the list, so the host's request is looked for among
  // several.
  EXPECT_THAT(server.requests(kAppList), testing::Contains(HasSubstr("country=de-DE")));
  EXPECT_THAT(drive(""), HasSubstr(R"("jinbi":1200)"));
}

TEST_F(Jni, AHostThatLacksMethodsOrThrowsStillRunsTheGame) {
  launch();
  // A refused start must leave the library able to start properly later. Of the two good starts
  // that follow, the second is refused because a game is already running.
  write({"start", "nowhere", saveFolder(), ""});
  report("ADOpenView", "onOpenEnd");  // Before the start, so it is dropped.
  write({"start", "resources", saveFolder(), ""});
  write({"start", "resources", saveFolder(), ""});
  report("ADOpenView", "onOpenFail");
  play(6);
  quit();
  report("ADBannerView", "onBannerSuccess");  // And so is one after the end.
  // The sparse host lacks some methods and throws from others. Each case must leave a message, yet
  // the run still has to reach its normal quit without a JNI warning.
  EXPECT_THAT(
      perform("sparse"),
      testing::AllOf(HasSubstr("refused: the game's resources are not in nowhere"),
                     HasSubstr("refused: the game runs once"), HasSubstr("no com/zestmoor/ad/ADView.hideBanner()V"),
                     HasSubstr("ADView.getBannerWidth()"), HasSubstr("no banner today"), testing::EndsWith("quit\n")));
}

}  // namespace
}  // namespace game

#endif
