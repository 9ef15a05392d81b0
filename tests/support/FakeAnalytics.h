/*
 * Keeps session starts and logged events in two separate lists, each in call order; the order
 * between a start and an event is not recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/IAnalytics.h"

namespace fakes {

class FakeAnalytics final : public platform::services::IAnalytics {
  public:
    struct Started {
        std::string gameId, gameKey, version;
    };
    struct Logged {
        std::string name;
        nlohmann::json properties;
    };

    void start(const std::string& gameId, const std::string& gameKey,
               const std::string& version) override {
        starts.push_back({gameId, gameKey, version});
    }
    void logEvent(const std::string& name, const nlohmann::json& properties) override {
        // The properties are copied, so changes the caller makes afterwards do not show here.
        events.push_back({name, properties});
    }

    std::vector<Started> starts;
    std::vector<Logged> events;
};

}  // namespace fakes
