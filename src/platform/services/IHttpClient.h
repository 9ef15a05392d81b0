#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/UrlEncoding.h"

namespace platform::services {

struct HttpRequest {
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{10000};
    static constexpr std::size_t DEFAULT_MAX_REPLY_BYTES = 64 * 1024;

    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;          // http or https only
    QueryParameters query;    // form-encoded after the url, in this order
    std::string body;         // Post only
    std::string contentType;  // Post only
    // Extra header lines ("Name: value"); they may carry credentials, so nothing logs them.
    std::vector<std::string> headers;
    std::chrono::milliseconds timeout = DEFAULT_TIMEOUT;
    std::size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    // A request that carries a credential sets this false: a redirect would take its headers
    // and body to whatever host the reply names. Not followed, a redirect is a failure.
    bool followRedirects = true;
};

struct HttpResult {
    // True when the server answered with a 2xx status within the time and size limits.
    bool ok = false;
    long status = 0;    // 0 when no answer came
    std::string body;   // the reply, when ok
    std::string error;  // why not, when !ok (never contains the request's headers)
};

// Given back by IHttpClient::send. While it is alive (and not stopped) the request's callback
// runs on the game thread when the result arrives; destroying it only stops the listening, the
// request itself still goes out (analytics posts are fire-and-forget).
class HttpRequestHandle {
  public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(std::shared_ptr<std::atomic<bool>> listening)
        : listening_(std::move(listening)) {}
    HttpRequestHandle(const HttpRequestHandle&) = delete;
    HttpRequestHandle& operator=(const HttpRequestHandle&) = delete;
    HttpRequestHandle(HttpRequestHandle&& o) noexcept
        : listening_(std::exchange(o.listening_, {})) {}
    HttpRequestHandle& operator=(HttpRequestHandle&& o) noexcept {
        if (this != &o) {
            stopListening();
            listening_ = std::exchange(o.listening_, {});
        }
        return *this;
    }
    ~HttpRequestHandle() { stopListening(); }

    void stopListening() {
        if (listening_) {
            *listening_ = false;
            listening_.reset();
        }
    }
    bool listening() const { return listening_ && *listening_; }

  private:
    std::shared_ptr<std::atomic<bool>> listening_;
};

class IHttpClient {
  public:
    using Callback = std::function<void(const HttpResult&)>;
    virtual ~IHttpClient() = default;
    // Sends the request off the game thread; done runs later on the game thread, never inside
    // send.
    [[nodiscard]] virtual HttpRequestHandle send(HttpRequest request, Callback done) = 0;
};

}  // namespace platform::services
