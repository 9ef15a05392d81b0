#pragma once

#include <string>

#include "platform/core/Observable.h"
#include "platform/services/IClipboard.h"
#include "platform/services/ISharePlugin.h"
#include "platform/services/IUrlOpener.h"

namespace platform::services {

// The desktop's share chooser: a card titled by the chooser title that offers to copy the text
// to the clipboard or to open a mail draft holding it. A view follows the properties and calls
// the three actions from its buttons.
class ShareCard final : public ISharePlugin, public Observable {
  public:
    ShareCard(IClipboard& clipboard, IUrlOpener& urlOpener);

    void shareText(const std::string& subject, const std::string& text,
                   const std::string& chooserTitle) override;

    // Each closes the card; false when the system refused.
    bool copyText();
    bool openMailDraft();
    void close();

    // The mail draft's address: "mailto:?subject=...&body=...", both fields percent-encoded.
    static std::string mailDraftUrl(const std::string& subject, const std::string& text);

    Property<bool> shown{this, "shown", false};
    Property<std::string> title{this, "title"};
    Property<std::string> subject{this, "subject"};
    Property<std::string> text{this, "text"};

  private:
    IClipboard& clipboard_;
    IUrlOpener& urlOpener_;
};

}  // namespace platform::services
