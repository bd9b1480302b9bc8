// An asynchronous HTTP client.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;
  std::optional<std::string> form;  ///< With a form body it is a POST, without one a GET.
  std::string tag;
};

struct HttpResponse {
  HttpRequest request;
  bool succeeded = false;  ///< The whole body arrived, with a 2xx status.
  std::string body;
  int status = 0;  ///< 0 when no reply came.
};

inline bool isWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;
  virtual void send(HttpRequest request, Callback callback) = 0;
  /// Runs the callbacks of finished requests. The director calls it once a frame.
  virtual void deliver() = 0;
};

}  // namespace engine
