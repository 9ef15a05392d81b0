#pragma once

#include <string>

#include "platform/services/IAnalytics.h"
#include "platform/services/IHttpClient.h"

namespace platform::services {

// Posts each event as one JSON document to the analytics endpoint, off the game thread. An
// empty endpoint turns analytics off. The game key travels only in a request header and only
// over https (or to this machine, for tests: the host libcurl parses out of the endpoint is
// localhost, 127.0.0.1 or [::1]), so it never crosses the network in the clear; an endpoint
// that would expose it turns analytics off with a reason in startError(). Redirects are not
// followed, since they would carry the key to whatever host they name.
class AnalyticsClient final : public IAnalytics {
  public:
    static constexpr const char* KEY_HEADER = "X-Game-Key";

    AnalyticsClient(IHttpClient& http, std::string endpoint);

    void start(const std::string& gameId, const std::string& gameKey,
               const std::string& version) override;
    void logEvent(const std::string& name, const nlohmann::json& properties) override;

    bool enabled() const { return enabled_; }
    // Why a start left analytics off (never contains the key), or empty.
    const std::string& startError() const { return startError_; }

  private:
    IHttpClient& http_;
    std::string endpoint_;
    std::string gameId_;
    std::string gameKey_;
    std::string version_;
    bool enabled_ = false;
    std::string startError_;
};

}  // namespace platform::services
