/*
 * Checks the language of a screen by the alphabet of its texts. A depth-first walk gathers the
 * label texts of the screen and the pop-up layer into one list, and each text is then tested for
 * letters of the other alphabet and of its own.
 */
#include "support/ShownTexts.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Label.h"

namespace testsupport {

namespace {

// Only A to Z and a to z count. Bytes of a multi-byte UTF-8 character never match, so an accented
// letter is not seen as Latin.
bool hasLatinLetter(const std::string& text) {
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return true;
        }
    }
    return false;
}

// U+0400 to U+04FF: two bytes in UTF-8, led by 0xD0 to 0xD3.
bool hasCyrillicLetter(const std::string& text) {
    for (const char c : text) {
        // Where char is signed, 0xD0 would read as -48 and never fall in the range below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xD0 && byte <= 0xD3) {
            return true;
        }
    }
    return false;
}

void collectShownTexts(const platform::ui::Component& c, std::vector<std::string>& texts) {
    // A hidden component ends the walk here, so its visible children are skipped too.
    if (!c.visible()) {
        return;
    }
    if (const auto* label = dynamic_cast<const platform::ui::Label*>(&c);
        label && !label->text().empty()) {
        texts.push_back(label->text());
    }
    for (const auto& child : c.children()) {
        collectShownTexts(*child, texts);
    }
}

}  // namespace

void expectTextsInLanguage(GameHarness& h, const platform::ui::Component& screen,
                           const std::string& language) {
    h.stage().validate();
    std::vector<std::string> texts;
    collectShownTexts(screen, texts);
    collectShownTexts(h.stage().popUpLayer(), texts);
    const bool russian = language == "ru";
    int inLanguage = 0;
    for (const auto& text : texts) {
        const bool foreign = russian ? hasLatinLetter(text) : hasCyrillicLetter(text);
        if (foreign) {
            ADD_FAILURE() << "\"" << text << "\" shows in the " << language << " screen";
        }
        // A text with no letters, such as "12/30", is neither foreign nor counted, so a screen of
        // numbers alone still fails at the end. A text that mixes both alphabets is foreign and
        // not counted.
        inLanguage += !foreign && (russian ? hasCyrillicLetter(text) : hasLatinLetter(text));
    }
    EXPECT_GT(inLanguage, 0) << "no text in " << language << " shows";
}

}  // namespace testsupport
