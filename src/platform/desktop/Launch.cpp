/*
 * Connects the desktop's implementations to the engine's ports and works out the resource folder
 * and window size for the launch.
 */
#include "platform/desktop/Launch.h"

#include <sstream>

#include "ads/server/AdServerAddress.h"

namespace platform {

namespace fs = std::filesystem;

// The engine gets plain pointers to these members, so this object must stay in place for as long
// as the ports are used. An empty server address selects the offline client.
SharedPorts::SharedPorts(const fs::path& saveFolder, const std::string& adServer, SqliteStore::Notify notify)
    : store(saveFolder, std::move(notify)), http(adServer.empty() ? makeOfflineHttp() : makeCurlHttp()) {
  game::adServerAddress() = adServer;
  engine::ports().images = &images;
  engine::ports().text = &text;
  engine::ports().store = &store;
  engine::ports().http = http.get();
}

void usePorts(engine::Renderer& renderer, engine::Audio& audio, engine::Host& host, engine::Clock& clock) {
  engine::ports().renderer = &renderer;
  engine::ports().audio = &audio;
  engine::ports().host = &host;
  engine::ports().clock = &clock;
}

fs::path findResources() {
  // Starts from the program's own place, not the working directory: /usr/bin/game looks in
  // /usr/bin/resources, then in /usr/share/zestmoor.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& candidate : {folder / "resources", folder.parent_path() / "share/zestmoor"}) {
    if (fs::is_directory(candidate)) return candidate;
  }
  throw std::runtime_error("the game's resources are not in " + (folder / "resources").string());
}

engine::Size parseWindowSize(const std::string& text) {
  constexpr int kSmallest = 160;
  int width = 0;
  int height = 0;
  char separator = 0;
  std::istringstream stream(text);
  stream >> width >> separator >> height;
  // The text must be used up, so "1210x680px" is refused. "1210x" leaves the height at 0, which is
  // below the smallest side.
  if (!stream.eof() || separator != 'x' || std::min(width, height) < kSmallest ||
      std::max(width, height) > engine::ImageCodec::kLargestSide) {
    throw std::invalid_argument("--size takes WIDTHxHEIGHT, each from 160 to 4096, such as 1210x680");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace platform
