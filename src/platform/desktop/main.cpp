// Zestmoor on the desktop.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/ZestmoorApp.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SystemClock.h"

namespace {

using namespace platform;

// The order is the precedence. A variable that is set but empty counts as unset.
std::string firstSet(std::initializer_list<const char*> variables) {
  for (const char* name : variables) {
    if (const char* value = std::getenv(name); value && *value != '\0') return value;
  }
  return "";
}

// XDG_DATA_HOME=/data gives /data/zestmoor. Without it the folder is .local/share/zestmoor under
// HOME.
std::string usualSaveFolder() {
  const std::string data = firstSet({"XDG_DATA_HOME"});
  return (data.empty() ? firstSet({"HOME"}) + "/.local/share" : data) + "/zestmoor";
}

/// "de_AT.UTF-8" gives the language "de-AT" and the country "AT".
DesktopHost::Settings hostSettings(const std::string& saveFolder) {
  std::string tag = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
  tag = tag.substr(0, tag.find_first_of(".@"));
  // "C", "POSIX", an empty tag and a language without a country all end up here. The code below
  // relies on there being a separator.
  if (tag.find('_') == std::string::npos) tag = "en_US";
  const std::size_t separator = tag.find('_');
  tag[separator] = '-';
  return {tag, tag.substr(separator + 1), saveFolder + "/screenshot.png",
          [](const std::string& url) { SDL_OpenURL(url.c_str()); }};
}

// The order matters. The resource root is set before anything is loaded, and the ports are handed
// over before the application launches. Locals are destroyed in reverse, so the window outlives
// the renderer, whose opener refers to it, and the notices outlive the store that reports into
// them.
void play(engine::Size size, const std::string& saveFolder, const std::string& adServer) {
  engine::assets().setRoot(findResources());
  game::ZestmoorApp application;
  std::vector<std::string> earlyNotices;
  const SharedPorts shared(saveFolder, adServer, [&earlyNotices](const std::string& message) {
    std::cerr << "zestmoor: " << message << '\n';
    // The store may report while it is being made, long before there is a scene. Such messages
    // wait until after the launch.
    if (engine::director().scene()) {
      DesktopHost::showNotice(message);
    } else {
      earlyNotices.push_back(message);
    }
  });
  DesktopWindow window(application, size);
  SdlRenderer renderer([&window] { return window.renderer(); });
  MixerAudio audio;
  DesktopHost host(hostSettings(saveFolder));
  SystemClock clock;
  usePorts(renderer, audio, host, clock);

  window.setIcon("icon.png");
  application.onLaunch();
  host.reportStart();
  for (const std::string& message : earlyNotices) DesktopHost::showNotice(message);
  window.run(audio);
}

}  // namespace

// The try covers the whole body, so a bad window size or a save folder already in use ends with a
// message and exit code 1.
int main(int argc, char** argv) try {
  std::string size = "1210x680";
  std::string saveFolder = usualSaveFolder();
  std::string adServer = ZESTMOOR_AD_SERVER;
  CLI::App options(
      "Zestmoor: cook, serve and grow. The left mouse button touches, Escape is Back, F11 is full screen.");
  options.add_option("--size", size, "The window's size, WIDTHxHEIGHT")->capture_default_str();
  options.add_option("--save-dir", saveFolder, "Where the game is saved")->capture_default_str();
  options.add_option("--ad-server", adServer, "HOST:PORT of an ad server; without one nothing leaves the machine");
  // This macro returns from main by itself after --help or a wrong option, so the game does not
  // start then.
  CLI11_PARSE(options, argc, argv);
  play(parseWindowSize(size), saveFolder, adServer);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zestmoor: " << error.what() << '\n';
  return 1;
}
