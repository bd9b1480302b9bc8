// What every entry point does to get the game going.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Ports.h"
#include "platform/desktop/HttpClients.h"
#include "platform/desktop/PangoTextPainter.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/SqliteStore.h"

namespace platform {

/// The ports that are the real thing wherever the game runs. Making it hands them to the engine.
struct SharedPorts {
  SharedPorts(const std::filesystem::path& saveFolder, const std::string& adServer, SqliteStore::Notify notify);

  SdlImageCodec images;
  PangoTextPainter text;
  SqliteStore store;
  std::unique_ptr<engine::Http> http;
};

/// Hands the engine the ports that differ from one entry point to the next.
void usePorts(engine::Renderer& renderer, engine::Audio& audio, engine::Host& host, engine::Clock& clock);

/// The baked resources: beside the program in a build folder, under share/ when installed.
std::filesystem::path findResources();

/// "1210x680". Throws std::invalid_argument for anything that is no sensible window size.
engine::Size parseWindowSize(const std::string& text);

}  // namespace platform
