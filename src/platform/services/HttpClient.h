#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/IHttpClient.h"

namespace platform::services {

// libcurl on one worker thread: requests run one after another, each with its timeout and reply
// cap, and their results are posted to the game thread's queue. Only http and https are
// spoken, redirects included.
class HttpClient final : public IHttpClient {
  public:
    explicit HttpClient(MainThreadQueue& queue);
    // Cuts the transfer under way short and drops the requests still waiting.
    ~HttpClient() override;

    HttpRequestHandle send(HttpRequest request, Callback done) override;

    // Builds the address actually requested: url, then "?" and the form-encoded query.
    static std::string fullUrl(const HttpRequest& request);

  private:
    struct Job {
        HttpRequest request;
        Callback done;
        std::shared_ptr<std::atomic<bool>> listening;
    };
    void run();
    HttpResult perform(const HttpRequest& request);

    MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

}  // namespace platform::services
