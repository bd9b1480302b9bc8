// The HTTP port: libcurl on a thread of its own, or a client that never touches the network.
#pragma once

#include <chrono>
#include <memory>

#include "engine/ports/Http.h"

namespace platform {

/// Speaks http and https only, with a time-out and a limit on the body's size. Destroying it abandons its requests.
std::unique_ptr<engine::Http> makeCurlHttp(std::chrono::milliseconds timeout = std::chrono::seconds(30));

/// Every request fails in the next frame.
std::unique_ptr<engine::Http> makeOfflineHttp();

}  // namespace platform
