// Stands in for the ad server, in memory: a full list of apps, each with an icon as large as stores hand out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ports/Http.h"

namespace bench {

class AppServer : public engine::Http {
 public:
  AppServer(int apps, std::string icon) : icon_(std::move(icon)) {
    list_ = R"({"data":{"apps":[)";
    for (int n = 1; n <= apps; ++n) {
      const std::string number = std::to_string(n);
      list_ += std::string(n > 1 ? "," : "") + R"({"app_name":"App )" + number + R"(","app_url":"store/)" + number +
               R"(","app_image":"http://apps/icon/)" + number + R"(","app_bag":"com.example.app)" + number + R"("})";
    }
    list_ += "]}}";
  }

  void send(engine::HttpRequest request, Callback callback) override {
    pending_.emplace_back(std::move(request), std::move(callback));
  }

  /// Answers in the frame after the request, as a client on its own thread would at the soonest.
  void deliver() override {
    for (auto& [request, callback] : std::exchange(pending_, {})) {
      engine::HttpResponse response{.request = request};
      const bool isList = request.url.ends_with("/appList");
      const bool isIcon = request.url.starts_with("http://apps/icon/");
      if (isList || isIcon) response = {request, true, isList ? list_ : icon_, 200};
      callback(response);
    }
  }

 private:
  std::string list_;
  std::string icon_;
  std::vector<std::pair<engine::HttpRequest, Callback>> pending_;
};

}  // namespace bench
