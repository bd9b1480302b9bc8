// The app that the game runs in, reached through the static methods of its classes.
#pragma once

#include <optional>
#include <string>

namespace engine {

class Host {
 public:
  virtual ~Host() = default;
  /// Returns the method's string result ("" for a void method), or nothing when the host has no such method.
  virtual std::optional<std::string> call(const std::string& className, const std::string& method,
                                          const std::string& signature, const std::string& argument) = 0;
};

}  // namespace engine
