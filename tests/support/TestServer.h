// A real HTTP server on the loopback interface, which answers as it is told to and writes down what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class TestServer {
 public:
  struct Reply {
    enum Manner : std::uint8_t { kWhole, kCutOff, kHeld, kRedirect };

    std::string body;  ///< For a redirect, where to.
    int status = 200;
    Manner manner = kWhole;
  };

  TestServer();
  ~TestServer();

  /// HOST:PORT.
  std::string address() const;
  std::string url(const std::string& path) const { return "http://" + address() + path; }
  /// A path without a reply gives 404. A request that is held gets the next reply that is set for its path.
  void on(const std::string& path, Reply reply);
  /// Those whose path starts like that, oldest first, as "POST /path body" or "GET /path".
  std::vector<std::string> requests(const std::string& path = "/") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace game
