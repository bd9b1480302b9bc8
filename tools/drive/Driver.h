// Carries out the driver's commands on the headless game. README.md in this folder has the protocol.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sstream>

#include "platform/headless/HeadlessGame.h"

namespace drive {

class Driver {
 public:
  explicit Driver(platform::HeadlessGame& game) : game_(game) {}

  /// One line of JSON for one command.
  std::string answer(const std::string& line);

 private:
  void run(const std::string& command);
  void touch(const std::string& command);
  void runRobot();
  void writeSaved();
  void writeLog();
  void shoot(const std::string& file);
  template <class T>
  T next(const char* what);

  platform::HeadlessGame& game_;
  std::istringstream arguments_;
  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> json_;
  std::size_t missingReported_ = 0;
};

}  // namespace drive
