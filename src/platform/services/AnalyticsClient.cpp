#include "platform/services/AnalyticsClient.h"

#include <algorithm>
#include <cctype>

namespace platform::services {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isLoopbackHttp(const std::string& url) {
    const auto u = lower(url);
    for (const char* prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                               "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
        if (u.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return u == "http://127.0.0.1" || u == "http://localhost" || u == "http://[::1]";
}

}  // namespace

AnalyticsClient::AnalyticsClient(IHttpClient& http, std::string endpoint)
    : http_(http), endpoint_(std::move(endpoint)) {}

void AnalyticsClient::start(const std::string& gameId, const std::string& gameKey,
                            const std::string& version) {
    gameId_ = gameId;
    gameKey_ = gameKey;
    version_ = version;
    enabled_ = false;
    startError_.clear();
    if (endpoint_.empty()) {
        return;
    }
    const bool https = lower(endpoint_).rfind("https://", 0) == 0;
    if (!isOpenableUrl(endpoint_) || !(https || isLoopbackHttp(endpoint_))) {
        startError_ = "analytics is off: its endpoint must be an https address";
        return;
    }
    enabled_ = true;
}

void AnalyticsClient::logEvent(const std::string& name, const nlohmann::json& properties) {
    if (!enabled_) {
        return;
    }
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = endpoint_;
    request.contentType = "application/json";
    request.body = nlohmann::json{
        {"gameId", gameId_},
        {"version", version_},
        {"event", name},
        {"properties",
         properties}}.dump();
    if (!gameKey_.empty()) {
        request.headers.push_back(std::string(KEY_HEADER) + ": " + gameKey_);
    }
    // Fire and forget: the reply is of no use to the game.
    auto handle = http_.send(std::move(request), nullptr);
}

}  // namespace platform::services
