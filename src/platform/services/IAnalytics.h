#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform::services {

// The hosted analytics service: started once, then named events with a record of properties.
// Nothing is read back and nothing waits for the service.
class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    // The key is a credential: an implementation passes it only to the service itself.
    virtual void start(const std::string& gameId, const std::string& gameKey,
                       const std::string& version) = 0;
    virtual void logEvent(const std::string& name, const nlohmann::json& properties) = 0;
};

}  // namespace platform::services
