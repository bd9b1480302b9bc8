// How long the open-ended tests run: briefly, unless an environment variable asks for more.
#pragma once

#include <cstdlib>
#include <string>

namespace robot {

inline int effort(const char* variable, int usual) {
  const char* wanted = std::getenv(variable);
  return wanted ? std::stoi(wanted) : usual;
}

}  // namespace robot
