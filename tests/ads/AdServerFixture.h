// The game with an ad server to talk to.
#pragma once

#include <thread>

#include "ads/server/KWADManager.h"
#include "ads/server/KWAppManager.h"
#include "engine/ports/ImageCodec.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

namespace game {

class AdServerFixture : public GameTest {
 protected:
  using Reply = TestServer::Reply;
  static constexpr const char* kAppList = "/v1/api/appList";
  static constexpr const char* kAdvert = "/v1/api/advert";
  static constexpr const char* kPolicy = "/v1/api/protocolZestmoor";

  // The server member is already built when this body runs, although it is declared last, so its
  // address is known here. These are just settings, and a test may still change them until it
  // calls launch().
  AdServerFixture() {
    options.adServer = server.address();
    options.host = HostKind::Silent;
  }

  static KWAppManager& appList() { return *KWAppManager::getInstance(); }
  static KWADManager& houseAd() { return *KWADManager::getInstance(); }

  /// Runs frames while the network, which keeps real time, does its work.
  static bool eventually(const std::function<bool()>& condition) {
    // The limit is real time, not game time, because the network does not follow the frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frame();
    }
    // The condition is evaluated once more here, so it runs at least twice even when it holds at
    // once. One with side effects has to allow for that.
    return condition();
  }

  /// The `number`th request to the path, once it has come.
  std::string request(const std::string& path, std::size_t number = 1) {
    // Numbers count from 1. When the time runs out nothing fails here: the caller gets a text that
    // matches no real request, so its own comparison fails, while a caller that drops the result
    // has merely waited.
    const bool came = eventually([&] { return server.requests(path).size() >= number; });
    return came ? server.requests(path)[number - 1] : "no such request";
  }

  // The codec writes to a file, so the bytes come back through the output of cat. The temporary
  // folder lives until that output has been read.
  static std::string png(int width, int height) {
    const platform::TemporaryFolder folder;
    platform::SdlImageCodec().savePng(Image(width, height, Color::rgb(0xe2574c)), folder.path() / "icon.png");
    return runCommand("cat " + (folder.path() / "icon.png").string()).output;
  }

  /// App `n` is called "App n", opens "store/n" and has its icon at /icon/n.
  std::string appJson(int n) const {
    const std::string number = std::to_string(n);
    return R"({"app_name":"App )" + number + R"(","app_url":"store/)" + number + R"(","app_image":")" +
           server.url("/icon/" + number) + R"(","app_bag":"com.example.app)" + number + R"("})";
  }
  static std::string listJson(const std::string& apps) { return R"({"data":{"apps":[)" + apps + "]}}"; }

  void serveApps(int count) {
    // The icons are in place before the list that names them, so the game cannot ask for one too
    // early. A count of 0 serves a valid list with no apps.
    const std::string icon = png(96, 96);
    std::string apps;
    for (int n = 1; n <= count; ++n) {
      apps += (n > 1 ? "," : "") + appJson(n);
      server.on("/icon/" + std::to_string(n), {icon});
    }
    server.on(kAppList, {listJson(apps)});
  }

  std::string adJson(const std::string& media) const {
    return R"({"data":{"advert_id":42,"advert_code":"a&b é","advert_name":"Ad","advert_bag":"store/ad","ios_id":"7",)"
           R"("landscape_image":")" +
           media + R"(","heng_mp4_image":")" + server.url("/poster") + R"("}})";
  }

  void loadHouseAd(const std::string& media) {
    for (const char* path : {"/picture", "/poster"}) server.on(path, {png(64, 64)});
    server.on(kAdvert, {adJson(media)});
    houseAd().onLoadADHttp();
    // For a video the image waited for is the poster. A failed assertion leaves just this
    // function, and the calling test runs on.
    ASSERT_TRUE(eventually([] { return houseAd().ad() && houseAd().ad()->image; }));
  }

  static void awaitList() {
    ASSERT_TRUE(eventually([] { return appList().isLoadIdle(); }));
  }
  static void reloadList() {
    // A load already under way has to end first, or the second wait could be satisfied by the old
    // list.
    awaitList();
    appList().onLoadAppHttp();
    awaitList();
  }

  /// The title screen at rest, with the server's list.
  void launchToTitle() {
    // Launching starts the first load of the list, so replies and options that should count for it
    // must be set before this is called.
    launch();
    awaitList();
    goTo(SCENE_HOME);
    wait(1);
  }

  TestServer server;
};

}  // namespace game
