/*
 * Provides two HTTP clients that share one rule: send() only queues a request, and its callback
 * runs later inside deliver(), on the thread that calls it. The offline client fails whatever it
 * is given. The libcurl client moves each transfer from waiting_ to running_ to finished_, with
 * its worker thread doing the network work in between. The mutex guards the two lists that both
 * threads use; running_ belongs to the worker until it has been joined.
 */
#include "platform/desktop/HttpClients.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

using namespace engine;

constexpr long kMostRedirects = 5;
// 8 * 1,048,576 = 8,388,608 bytes.
constexpr std::size_t kLargestBody = 8 << 20;

// libcurl holds pointers into a running transfer, so it must not change its address. That is why
// the transfers live in a std::list and are spliced from list to list.
struct Transfer {
  HttpResponse response;
  Http::Callback callback;
  CURL* handle = nullptr;
};

void runCallbacks(const std::list<Transfer>& transfers) {
  for (const Transfer& transfer : transfers) {
    if (transfer.callback) transfer.callback(transfer.response);
  }
}

class OfflineHttp : public Http {
 public:
  void send(HttpRequest request, Callback callback) override {
    failed_.push_back({{std::move(request), false, ""}, std::move(callback)});
  }
  // The list is emptied before the callbacks run, so a request sent from a callback waits for the
  // next deliver().
  void deliver() override { runCallbacks(std::exchange(failed_, {})); }

 private:
  std::list<Transfer> failed_;
};

class CurlHttp : public Http {
 public:
  // The worker uses the other members as soon as it starts, so worker_ must stay the last one
  // declared.
  explicit CurlHttp(std::chrono::milliseconds timeout)
      : timeout_(timeout), multi_(curl_multi_init()), worker_([this](const std::stop_token& stop) { work(stop); }) {}

  ~CurlHttp() override {
    worker_.request_stop();
    // Without this the worker could stay in its poll for up to a minute before it saw the stop
    // request.
    curl_multi_wakeup(multi_);
    worker_.join();
    // Only after the join may this thread touch running_. The callbacks of abandoned requests are
    // not run.
    for (const Transfer& transfer : running_) release(transfer);
    curl_multi_cleanup(multi_);
  }

  void send(HttpRequest request, Callback callback) override {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({{std::move(request), false, ""}, std::move(callback)});
    curl_multi_wakeup(multi_);
  }

  void deliver() override { runCallbacks(take(finished_)); }

 private:
  // Holds the lock just for the swap. Callbacks then run without it and may call send().
  std::list<Transfer> take(std::list<Transfer>& shared) {
    const std::scoped_lock lock(mutex_);
    return std::exchange(shared, {});
  }

  static std::size_t receive(char* data, std::size_t /*one*/, std::size_t length, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl abort the transfer, so a body over the limit
    // ends as a failed response.
    if (body.size() + length > kLargestBody) return 0;
    body.append(data, length);
    return length;
  }

  void start(Transfer& transfer) {
    CURL* handle = transfer.handle = curl_easy_init();
    const HttpRequest& request = transfer.response.request;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    // Keeps libcurl from using signals for its time-outs, which do not go with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Quitting does not wait for a slow name look-up.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    if (request.form) {
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
      // libcurl does not copy the form, which therefore has to live in the transfer's own request.
      // The size is given separately, so the data may contain zero bytes.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.form->data());
    }
    curl_multi_add_handle(multi_, handle);
  }

  void release(const Transfer& transfer) {
    curl_multi_remove_handle(multi_, transfer.handle);
    curl_easy_cleanup(transfer.handle);
  }

  void finish(CURL* handle, CURLcode result) {
    const auto transfer = std::find_if(running_.begin(), running_.end(), [&](auto& t) { return t.handle == handle; });
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // The transfer must complete and the status be 2xx: 204 succeeds, while 404 fails but keeps
    // its status and body.
    transfer->response.succeeded = result == CURLE_OK && status / 100 == 2;
    transfer->response.status = static_cast<int>(status);
    release(*transfer);
    const std::scoped_lock lock(mutex_);
    // From here the other thread may take the transfer, so the worker must be done with it.
    finished_.splice(finished_.end(), running_, transfer);
  }

  void work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      std::list<Transfer> fresh = take(waiting_);
      for (Transfer& transfer : fresh) start(transfer);
      running_.splice(running_.end(), fresh);
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        // The message is not valid after its handle is removed, so finish() gets the values it
        // needs as copies.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
      }
      // Waits for network activity, a libcurl time-out or a wake-up. A wake-up sent just before
      // the poll still ends it, so no new request is overlooked.
      curl_multi_poll(multi_, nullptr, 0, 60'000, nullptr);
    }
  }

  std::chrono::milliseconds timeout_;
  CURLM* multi_;
  std::mutex mutex_;
  std::list<Transfer> waiting_;   ///< Under the mutex.
  std::list<Transfer> finished_;  ///< Under the mutex.
  std::list<Transfer> running_;   ///< The worker's alone.
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp(std::chrono::milliseconds timeout) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CurlHttp>(timeout);
}

std::unique_ptr<Http> makeOfflineHttp() {
  return std::make_unique<OfflineHttp>();
}

}  // namespace platform
