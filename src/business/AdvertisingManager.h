#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/IUrlOpener.h"

namespace vellodrim {

class MainModel;

// Opens the maker's web pages in the browser. The addresses are build settings; only http,
// https and mailto addresses ever reach the system (the opener checks).
class AdvertisingManager : public platform::EventDispatcher {
  public:
    // Given by the event map, as to every manager; the links do not read it.
    std::shared_ptr<MainModel> mainModel;
    // Given by the event map from the application's services; without it the links do nothing.
    std::shared_ptr<platform::services::IUrlOpener> urlOpener;

    // The maker's page of Android games, with "?id=" and the application id (percent-encoded).
    void navigateToAndroidMarket();
    void navigateToQuillfen();
    void navigateToRPG();

    static std::string androidMarketUrl(const std::string& applicationId);

  private:
    void open(const std::string& url);
};

}  // namespace vellodrim
