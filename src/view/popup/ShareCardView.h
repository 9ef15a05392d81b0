#pragma once

#include <memory>
#include <vector>

#include "platform/services/ShareCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/PopUpManager.h"

namespace vellodrim {

// The desktop's share chooser as a modal card: its title (the chooser title), the text to
// share, and three buttons: copy the text, open a mail draft, close. BACK closes it too.
class ShareCardView : public platform::ui::Group {
  public:
    ShareCardView(std::shared_ptr<platform::services::ShareCard> card,
                  platform::ui::PopUpManager& popUps);
    ~ShareCardView() override;

    bool shown() const { return shown_; }
    void close();

  private:
    void showCard(bool shown);

    std::shared_ptr<platform::services::ShareCard> card_;
    platform::ui::PopUpManager& popUps_;
    std::shared_ptr<platform::ui::Label> title_;
    std::shared_ptr<platform::ui::Label> text_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    bool shown_ = false;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
