/*
 * Checks how a locale name becomes a language code, first by passing names straight to reduce(),
 * then by setting LC_ALL, LC_MESSAGES and LANG and calling fromEnvironment(). A scoped helper
 * changes the process environment for each case and restores it afterwards, so cases do not affect
 * one another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/SystemLanguage.h"

using platform::sdl::SystemLanguage;

TEST(SystemLanguage, LocaleNamesReduceToTheLanguageCode) {
    // Territory, encoding and modifier are dropped, so "pt_BR.utf8@euro" gives "pt". Chinese keeps
    // a region: TW and HK give "zh-TW", while CN or no territory gives "zh-CN". Names without a
    // usable language, such as "_RU" or "1234", fall back to "en".
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"ru_RU.UTF-8", "ru"},
        {"en_US.UTF-8", "en"},
        {"de_DE", "de"},
        {"fr", "fr"},
        {"pt_BR.utf8@euro", "pt"},
        {"RU_ru", "ru"},
        {"sr@latin", "sr"},
        {"ast_ES.UTF-8", "ast"},
        {"zh_CN.UTF-8", "zh-CN"},
        {"zh_TW.UTF-8", "zh-TW"},
        {"zh_HK", "zh-TW"},
        {"zh", "zh-CN"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"", "en"},
        {"1234", "en"},
        {"_RU", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemLanguage::reduce(c.locale), c.code) << "locale \"" << c.locale << "\"";
    }
}

namespace {
// Sets the three variables for one test and puts the old values back.
class LocaleEnvironment {
  public:
    // nullptr removes the variable, while "" leaves it set but empty; the cases below need both.
    LocaleEnvironment(const char* all, const char* messages, const char* lang) {
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

  private:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied into a string before the variable changes, since setenv or
        // unsetenv may invalidate the pointer getenv returned.
        saved_[count_++] = {name, old ? std::optional<std::string>(old) : std::nullopt};
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // One slot for each set() call in the constructor; the names are string literals, so plain
    // pointers stay valid until the destructor runs.
    std::pair<const char*, std::optional<std::string>> saved_[3];
    int count_ = 0;
};
}  // namespace

TEST(SystemLanguage, LcAllOverridesLcMessagesWhichOverridesLang) {
    {
        LocaleEnvironment env("ru_RU.UTF-8", "de_DE", "fr_FR");
        EXPECT_EQ(SystemLanguage::fromEnvironment(), "ru");
    }
    {
        LocaleEnvironment env("", "de_DE", "fr_FR");  // set but empty counts as not set
        EXPECT_EQ(SystemLanguage::fromEnvironment(), "de");
    }
    {
        LocaleEnvironment env(nullptr, nullptr, "fr_FR");
        EXPECT_EQ(SystemLanguage::fromEnvironment(), "fr");
    }
    {
        LocaleEnvironment env(nullptr, nullptr, nullptr);
        EXPECT_EQ(SystemLanguage::fromEnvironment(), "en");
    }
}
