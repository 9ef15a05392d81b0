/*
 * Holds the text being shared and passes it to the clipboard or a mail draft; either action hides
 * the card whether or not it succeeded.
 */
#include "platform/services/ShareCard.h"

namespace platform::services {

ShareCard::ShareCard(IClipboard& clipboard, IUrlOpener& urlOpener)
    : clipboard_(clipboard), urlOpener_(urlOpener) {}

void ShareCard::shareText(const std::string& subjectText, const std::string& shareText,
                          const std::string& chooserTitle) {
    subject = subjectText;
    text = shareText;
    title = chooserTitle;
    // Set last, so a view reacting to it finds the new texts in place.
    shown = true;
}

bool ShareCard::copyText() {
    const bool copied = clipboard_.setText(text());
    close();
    return copied;
}

bool ShareCard::openMailDraft() {
    const bool opened = urlOpener_.openUrl(mailDraftUrl(subject(), text()));
    close();
    return opened;
}

void ShareCard::close() {
    shown = false;
}

// Spaces become %20, not '+', which a mailto field would show literally.
std::string ShareCard::mailDraftUrl(const std::string& subject, const std::string& text) {
    return "mailto:?subject=" + percentEncode(subject) + "&body=" + percentEncode(text);
}

}  // namespace platform::services
