/*
 * Chooses the advertising networks, paces full-screen advertisements, forwards analytics events
 * and fetches the remote advertising configuration. init() first picks networks from the ids
 * already set, then asks the remote service; a usable answer updates the networks and makes the
 * choice again, while a failure plans another attempt. loadAd() draws the full-screen network and
 * showAd() uses that draw, falling back to the banner. Absent analytics or http services are
 * skipped.
 */
#include "gateway/BaseGateway.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "BuildSettings.h"
#include "model/ADConst.h"
#include "platform/core/BoundedJson.h"

namespace vellodrim {

namespace {

// null, false, 0 and "" carry nothing.
bool isEmptyValue(const nlohmann::json& v) {
    return v.is_null() || (v.is_boolean() && !v.get<bool>()) ||
           (v.is_number() && v.get<double>() == 0) ||
           (v.is_string() && v.get<std::string>().empty());
}

std::string asText(const nlohmann::json& v) {
    // A string is taken as it is, because dump() would wrap it in quotes; a number such as 42
    // becomes "42".
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// A weight read as a whole number; what does not read as one gives 0.
int asInteger(const nlohmann::json& v) {
    double number = 0;
    if (v.is_number()) {
        number = v.get<double>();
    } else if (v.is_boolean()) {
        number = v.get<bool>() ? 1 : 0;
    } else if (v.is_string()) {
        const auto text = v.get<std::string>();
        char* end = nullptr;
        number = std::strtod(text.c_str(), &end);
        // The whole text must be a number: "12px" stops early and gives 0, while "12.9" passes and
        // is cut to 12 below.
        if (text.empty() || end != text.c_str() + text.size()) {
            return 0;
        }
    }
    // Converting a double outside the range of int is undefined, so such values give 0, as do
    // infinities and NaN. The two limits themselves are refused as well.
    if (!std::isfinite(number) || number >= std::numeric_limits<int>::max() ||
        number <= std::numeric_limits<int>::min()) {
        return 0;
    }
    return static_cast<int>(number);
}

// The root of the endpoint's host: "scheme://host[:port]/", or empty when it is no http(s)
// address.
std::string hostRoot(const std::string& endpoint) {
    std::string lowered;
    for (char c : endpoint.substr(0, 8)) {
        lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::size_t start = 0;
    if (lowered.rfind("http://", 0) == 0) {
        start = 7;
    } else if (lowered.rfind("https://", 0) == 0) {
        start = 8;
    } else {
        return {};
    }
    // The host ends at the first slash, question mark or hash: "host:8080/path?x" gives
    // "host:8080". With none of them, npos makes substr take the rest.
    const auto end = endpoint.find_first_of("/?#", start);
    const auto authority = endpoint.substr(start, end == std::string::npos ? end : end - start);
    if (authority.empty()) {
        return {};
    }
    const auto root = endpoint.substr(0, start) + authority + "/";
    return platform::services::isOpenableUrl(root) ? root : std::string();
}

int localDayOfMonth() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the caller's own structure, so no static buffer is shared between threads.
    localtime_r(&t, &tm);
    return tm.tm_mday;
}

}  // namespace

// Random numbers and the day of the month get defaults here, so later code calls them without a
// check. The other services may stay empty and are tested where they are used.
BaseGateway::BaseGateway(GatewayServices services) : services_(std::move(services)) {
    if (!services_.random) {
        services_.random = platform::makeUnseededRandom();
    }
    if (!services_.dayOfMonth) {
        services_.dayOfMonth = localDayOfMonth;
    }
}

BaseGateway::~BaseGateway() = default;

std::string BaseGateway::gameId() const {
    return build_settings::APPLICATION_ID;
}
std::string BaseGateway::gameName() const {
    return build_settings::APPLICATION_NAME;
}
std::string BaseGateway::gameVersion() const {
    return build_settings::APPLICATION_VERSION;
}

void BaseGateway::setAdNetworks(const List<AdNetworkPtr>& networks) {
    auto old = adNetworks_;
    adNetworks_ = CollectionHelpers::toCollection(networks);
    // The new list is stored before the notification, so a listener that reads adNetworks()
    // already sees it. The current banner and full-screen choices stay as they were until the next
    // reloadAdNetwork().
    notifyPropertyChange(platform::PropertyChangeEvent::PROPERTY_CHANGE, "adNetworks", old,
                         adNetworks_);
}

void BaseGateway::init() {
    if (services_.analytics) {
        services_.analytics->start(analyticsGameId(), analyticsGameKey(), gameVersion());
    }
    // Choosing before the request means advertisements need not wait for the remote answer, which
    // may come late or never.
    reloadAdNetwork(true);
    loadRemoteAdData();
}

void BaseGateway::reloadAdNetwork(bool force) {
    if (!adNetworks_ || adNetworks_->empty()) {
        return;
    }
    auto entry = [this](std::size_t i) {
        // The index is clamped to the last network, so with a single network entry(1) gives entry
        // 0. The list must not be empty here, since length() - 1 would wrap around; the check
        // above ensures that.
        return adNetworks_->getItemAt(std::min(i, adNetworks_->length() - 1));
    };
    // The banner changes only when forced, so an ordinary loadAd() leaves the one in use alone,
    // whereas the full-screen network is drawn on every call.
    if (force) {
        currentBannerAdNetwork_ = entry(1);
        currentBannerAdNetwork_->reload();
    }
    // Each network gets the same chance; the hit weights take no part.
    const double r = services_.random->next();
    currentFullScreenAdNetwork_ = r <= 0.5 ? entry(0) : entry(1);
}

void BaseGateway::loadAd(bool fullScreen) {
    // The draw happens here and not in showAd(), so that the network shown is the one that was
    // asked to load.
    reloadAdNetwork(false);
    if (fullScreen && currentFullScreenAdNetwork_) {
        currentFullScreenAdNetwork_->loadFullScreen();
    }
}

void BaseGateway::showAd(bool fullScreen) {
    // When the full-screen attempt is refused by the pause or fails, control falls through to the
    // banner. When it succeeds, the banner is hidden.
    if (fullScreen && currentFullScreenAdNetwork_ && showFullScreenAd()) {
        hideAd();
        return;
    }
    if (currentBannerAdNetwork_) {
        currentBannerAdNetwork_->showBanner();
    }
}

void BaseGateway::hideAd() {
    if (currentBannerAdNetwork_) {
        currentBannerAdNetwork_->hide();
    }
}

bool BaseGateway::showFullScreenAd() {
    const double now = platform::Scheduler::current().now();
    // An unset time means nothing has been shown yet, so the first attempt is not held back.
    if (timeADLastShow_ && *timeADLastShow_ + ADConst::PAUSE_POPUP_AD_TIME > now) {
        return false;
    }
    if (!doShowFullScreenAd()) {
        return false;
    }
    // Recorded only after a successful show, so a failed attempt does not start the pause and the
    // next call may try at once.
    timeADLastShow_ = now;
    return true;
}

bool BaseGateway::doShowFullScreenAd() {
    // Neither checks the pause nor records the time; showFullScreenAd() does both.
    return currentFullScreenAdNetwork_ && currentFullScreenAdNetwork_->showFullScreen();
}

void BaseGateway::share(const std::string&) {
    throw std::logic_error("is abstract method");
}
void BaseGateway::rate() {
    throw std::logic_error("is abstract method");
}
void BaseGateway::submitScore(int, bool) {
    throw std::logic_error("is abstract method");
}
void BaseGateway::activateActivityHandler() {
    throw std::logic_error("is abstract method");
}
void BaseGateway::deactivateActivityHandler() {
    throw std::logic_error("is abstract method");
}

void BaseGateway::track(int value, const std::string& eventName, const std::string& action) {
    if (services_.analytics) {
        // The value is sent twice, as a number and at the end of the action: value 3 with action
        // "win" gives levelValue 3 and "win 3".
        services_.analytics->logEvent(
            eventName, {{"levelValue", value}, {"action", action + " " + std::to_string(value)}});
    }
}

void BaseGateway::trackSocial(const std::string& network, const std::string& action) {
    if (services_.analytics) {
        services_.analytics->logEvent("trackSocial", {{"network", network}, {"action", action}});
    }
}

void BaseGateway::loadRemoteAdData() {
    const auto root = hostRoot(services_.remoteAdDataUrl);
    // Without a usable address or an http service no retry is planned. A request still being
    // listened to blocks a second one, so only one is awaited at a time.
    if (root.empty() || !services_.http || remoteAdDataRequest_.listening()) {
        return;
    }
    platform::services::HttpRequest request;
    // Only the host's root is called; the path and query of the configured address are dropped.
    request.url = root;
    request.timeout = services_.remoteAdDataTimeout;
    request.query.emplace_back("applicationId", gameId());
    if (adNetworks_) {
        for (std::size_t i = 0; i < adNetworks_->length(); ++i) {
            const auto& network = adNetworks_->getItemAt(i);
            request.query.emplace_back(network->adNetworkName() + "Id", network->currentId());
        }
    }
    // The day of the month makes the query differ from one day to the next.
    request.query.emplace_back("cacheTime", std::to_string(services_.dayOfMonth()));
    remoteAdDataRequest_ = services_.http->send(
        std::move(request), [this](const platform::services::HttpResult& result) {
            if (result.ok) {
                remoteAdData_resultHandler(result.body);
            } else {
                remoteAdData_faultHandler();
            }
        });
}

void BaseGateway::remoteAdData_resultHandler(const std::string& body) {
    // Stop listening first, because loadRemoteAdData() returns early while the handle is still
    // listening.
    remoteAdDataRequest_.stopListening();
    const auto parsed = platform::BoundedJson::parse(body);
    const auto& reply = parsed.value;
    if (!parsed.ok()) {
        planNextLoad();
        return;
    }
    // An empty answer, such as null or 0, means there is nothing to change: the ids stay, and the
    // configuration still counts as loaded.
    if (!isEmptyValue(reply)) {
        // A bare string, number or true carries no keys: the service did not really answer.
        if (reply.is_string() || reply.is_number() || reply.is_boolean()) {
            planNextLoad();
            return;
        }
        if (reply.is_object() && adNetworks_) {
            for (std::size_t i = 0; i < adNetworks_->length(); ++i) {
                const auto& network = adNetworks_->getItemAt(i);
                const auto name = network->adNetworkName();
                const auto id = reply.find(name + "Id");
                // A network without a usable id in the reply keeps its id and its weight; a weight
                // sent without an id is ignored.
                if (id == reply.end() || isEmptyValue(*id)) {
                    continue;
                }
                network->setRemoteId(asText(*id));
                const auto weight = reply.find(name + "HitsWeight");
                // Once an id is given, a missing weight is set to 0 and does not keep its earlier
                // value.
                network->setRemoteHitsWeight(weight == reply.end() ? 0 : asInteger(*weight));
            }
        }
    }
    remoteAdDataLoaded_ = true;
    // Forced, so that the banner network is reloaded after the ids may have changed.
    reloadAdNetwork(true);
}

void BaseGateway::remoteAdData_faultHandler() {
    remoteAdDataRequest_.stopListening();
    planNextLoad();
}

void BaseGateway::planNextLoad() {
    // Each failure plans one more attempt 60000 ms, or one minute, later, and there is no limit on
    // the number of attempts.
    nextLoad_ = platform::Scheduler::current().setTimeout(REMOTE_AD_DATA_RETRY_MS,
                                                          [this] { loadRemoteAdData(); });
}

}  // namespace vellodrim
