/*
 * Posts game events as JSON to one configured endpoint and ignores the replies. start() has to
 * come first: it stores the game's details and checks the endpoint, and logEvent() drops events
 * unless that check passed. Only https is accepted, or plain http to the local machine.
 */
#include "platform/services/AnalyticsClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform::services {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The endpoint's scheme and host as libcurl parses them (lower case), so that a user name, a
// port or a look-alike host cannot pass for another. Empty when it does not parse.
struct SchemeAndHost {
    std::string scheme;
    std::string host;
};

SchemeAndHost parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
    // A failed parse gives two empty strings, which start() refuses.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    auto part = [&u](CURLUPart which) {
        char* text = nullptr;
        std::string out;
        if (curl_url_get(u.get(), which, &text, 0) == CURLUE_OK && text) {
            out = lower(text);
        }
        // The text is allocated by libcurl and so must go back through curl_free, which accepts
        // null.
        curl_free(text);
        return out;
    };
    return {part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

// Compares the whole host, so a longer name that merely begins with localhost fails. libcurl keeps
// the brackets round an IPv6 address.
bool isLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

AnalyticsClient::AnalyticsClient(IHttpClient& http, std::string endpoint)
    : http_(http), endpoint_(std::move(endpoint)) {}

void AnalyticsClient::start(const std::string& gameId, const std::string& gameKey,
                            const std::string& version) {
    gameId_ = gameId;
    gameKey_ = gameKey;
    version_ = version;
    // Off until the checks pass, so a repeated start() with a bad endpoint does not leave the
    // earlier one's state on.
    enabled_ = false;
    startError_.clear();
    // No endpoint means analytics is simply off, so startError_ stays empty.
    if (endpoint_.empty()) {
        return;
    }
    const auto [scheme, host] = parse(endpoint_);
    const bool safe = scheme == "https" || (scheme == "http" && isLoopbackHost(host));
    if (!isOpenableUrl(endpoint_) || host.empty() || !safe) {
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
    // Only endpoint_ itself was checked; following a redirect could carry the body and the key to
    // another host.
    request.followRedirects = false;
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
