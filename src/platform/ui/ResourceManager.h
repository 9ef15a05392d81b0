#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace platform::ui {

// Localised texts: one bundle of key -> text per locale ("en_US", "ru_RU"), and a locale chain
// searched in order. Replacing the chain notifies every listener at once, so every text bound
// through LocalizedText changes together.
//
// A key found in no locale of the chain gives the key itself: a missing text shows up on the
// screen as its key, where it is easy to notice, instead of leaving an empty gap.
class ResourceManager {
  public:
    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The application's texts; tests install their own.
    static ResourceManager& current();
    class ScopedInstall {
      public:
        explicit ScopedInstall(ResourceManager& manager);
        ~ScopedInstall();
        ScopedInstall(const ScopedInstall&) = delete;
        ScopedInstall& operator=(const ScopedInstall&) = delete;

      private:
        ResourceManager* previous_;
    };

    // Adds to (or replaces texts in) a locale's bundle.
    void addBundle(const std::string& locale, const std::map<std::string, std::string>& texts);
    // Reads <directory>/<locale>.json, one object of key -> text. Returns an error message
    // that starts with the file's path, or an empty string on success; on error the bundle
    // stays as it was.
    std::string loadBundle(const std::string& directory, const std::string& locale);
    std::vector<std::string> locales() const;

    const std::vector<std::string>& localeChain() const { return chain_; }
    // Notifies the listeners even when the chain is the same, so a fresh load shows at once.
    void setLocaleChain(std::vector<std::string> chain);

    std::string getString(std::string_view key) const;
    bool hasString(std::string_view key) const;

    [[nodiscard]] Connection onChange(std::function<void()> fn) {
        return changed_.connect(std::move(fn));
    }

  private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>> bundles_;
    std::vector<std::string> chain_;
    Signal<> changed_;
};

}  // namespace platform::ui
