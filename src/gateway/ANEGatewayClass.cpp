/*
 * Keeps one gateway pointer for the whole process in a function-local static, built on first use.
 * While it is empty, lookups return a shared do-nothing gateway, so callers need no null check.
 */
#include "gateway/ANEGatewayClass.h"

#include "gateway/NullGateway.h"

namespace vellodrim {

namespace {
std::shared_ptr<IGateway>& installed() {
    static std::shared_ptr<IGateway> gateway;
    return gateway;
}
IGateway& nullGateway() {
    static NullGateway gateway;
    return gateway;
}
}  // namespace

IGateway& ANEGatewayClass::gatewayClass() {
    // Installing another gateway can destroy this object, so ask again rather than keep the
    // reference.
    auto& gateway = installed();
    return gateway ? *gateway : nullGateway();
}

void ANEGatewayClass::setGatewayClass(std::shared_ptr<IGateway> gateway) {
    installed() = std::move(gateway);
}

bool ANEGatewayClass::isInstalled() {
    return static_cast<bool>(installed());
}

}  // namespace vellodrim
