/*
 * Looks texts up by key in per-locale bundles, trying the locales in the order of the chain.
 * Bundles come from code or from JSON files, and both ways end in addBundle(), which merges into
 * what is there. Adding texts notifies nobody; listeners hear only setLocaleChain(), so it is
 * called after loading to make new texts show.
 */
#include "platform/ui/ResourceManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform::ui {

namespace {
ResourceManager*& installed() {
    static ResourceManager* m = nullptr;
    return m;
}
}  // namespace

ResourceManager& ResourceManager::current() {
    if (!installed()) {
        // Made on first use when nothing is installed, and the same one is returned from then on.
        static ResourceManager fallback;
        return fallback;
    }
    return *installed();
}

// Installs nest: each one remembers the manager before it, so they must end in reverse order.
ResourceManager::ScopedInstall::ScopedInstall(ResourceManager& manager) : previous_(installed()) {
    installed() = &manager;
}
ResourceManager::ScopedInstall::~ScopedInstall() {
    installed() = previous_;
}

void ResourceManager::addBundle(const std::string& locale,
                                const std::map<std::string, std::string>& texts) {
    auto& bundle = bundles_[locale];
    for (const auto& [key, text] : texts) {
        bundle[key] = text;
    }
}

std::string ResourceManager::loadBundle(const std::string& directory, const std::string& locale) {
    std::string path = directory + "/" + locale + ".json";
    std::ifstream in(path);
    if (!in) {
        return path + ": cannot be opened";
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        const std::string what = e.what();
        // Cuts off the library's bracketed tag; the 2 skips the bracket and the space after it.
        const auto reason = what.find("] ");
        return path + ": " + (reason == std::string::npos ? what : what.substr(reason + 2));
    }
    if (!doc.is_object()) {
        return path + ": not one JSON object";
    }
    // Collected apart from the bundle, so that a bad value halfway through leaves the bundle
    // untouched.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            return path + ": the text of " + key + " is not a string";
        }
        texts[key] = value.get<std::string>();
    }
    addBundle(locale, texts);
    return {};
}

std::vector<std::string> ResourceManager::locales() const {
    std::vector<std::string> out;
    for (const auto& [locale, bundle] : bundles_) {
        out.push_back(locale);
    }
    return out;
}

void ResourceManager::setLocaleChain(std::vector<std::string> chain) {
    chain_ = std::move(chain);
    changed_.emit();
}

std::string ResourceManager::getString(std::string_view key) const {
    // With the chain ru_RU, en_US, a key missing from ru_RU is taken from en_US. A locale without
    // a bundle is passed over.
    for (const auto& locale : chain_) {
        auto b = bundles_.find(locale);
        if (b == bundles_.end()) {
            continue;
        }
        if (auto t = b->second.find(key); t != b->second.end()) {
            return t->second;
        }
    }
    return std::string(key);
}

// Tells a missing key from one whose text equals the key, which getString() cannot.
bool ResourceManager::hasString(std::string_view key) const {
    for (const auto& locale : chain_) {
        auto b = bundles_.find(locale);
        if (b != bundles_.end() && b->second.find(key) != b->second.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace platform::ui
