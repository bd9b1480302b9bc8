/*
 * Serves scripted replies from a thread of its own while the test runs on another. The replies,
 * the log of requests and the stop flag are shared, and one mutex guards them. A held request
 * sleeps on the condition variable until on() changes its reply or the destructor stops the
 * server.
 */
#include "support/TestServer.h"

#include <httplib.h>  // Slow to compile: keep it to this file.

namespace game {

struct TestServer::State {
  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(request.method + " " + request.target + (request.method == "POST" ? " " + request.body : ""));
    // An unknown path gets an entry of its own. References into a map survive later insertions, so
    // a held request sees the reply that on() assigns.
    const Reply& current = replies.try_emplace(request.path, Reply{"", 404}).first->second;
    changed.wait(lock, [&] { return stopping || current.manner != Reply::kHeld; });
    if (current.manner == Reply::kRedirect) return response.set_redirect(current.body);
    response.status = current.status;
    if (current.manner != Reply::kCutOff) return response.set_content(current.body, "application/octet-stream");
    // Promises one byte more than it sends, then gives up: a body of 10 bytes is announced as 11.
    // The body is copied because the provider runs after the lock is gone.
    response.set_content_provider(current.body.size() + 1, "application/octet-stream",
                                  [body = current.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size());
                                    return false;
                                  });
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
  bool stopping = false;
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
  // Keeps clients that heed this variable from sending loopback requests to a proxy.
  setenv("no_proxy", "127.0.0.1", 1);
  const auto answer = std::bind_front(&State::answer, state_.get());
  state_->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
  // Binding here, before the thread starts, makes the port known to address().
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  // The constructor then waits until the server runs, since stopping it earlier would have no
  // effect and leave join() hanging.
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    // Held requests must be released first, or the server would wait for them and the thread would
    // never end.
    const std::scoped_lock lock(state_->mutex);
    state_->stopping = true;
  }
  state_->changed.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string TestServer::address() const {
  return "127.0.0.1:" + std::to_string(state_->port);
}

void TestServer::on(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state_->mutex);
  state_->replies[path] = std::move(reply);
  state_->changed.notify_all();
}

std::vector<std::string> TestServer::requests(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  std::vector<std::string> matching = state_->requests;
  // Compares what follows the method: "POST /a x" is matched as "/a x", so "/a" also finds "/ab".
  std::erase_if(matching, [&](const std::string& line) { return !line.substr(line.find(' ') + 1).starts_with(path); });
  return matching;
}

}  // namespace game
