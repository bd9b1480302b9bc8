// Where the in-house ad server is.
#pragma once

#include <string>

namespace game {

/// HOST or HOST:PORT, set by the entry point before the launch. While it is empty every request fails at once.
inline std::string& adServerAddress() {
  static std::string address;
  return address;
}

}  // namespace game
