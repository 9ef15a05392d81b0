#pragma once

#include <memory>
#include <vector>

#include "model/MainModel.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/PopUpManager.h"

namespace vellodrim {

// Tells the player what became of the saved game: an older save was restored, the progress
// could not be saved, or it cannot be kept at all. It shows while the model's saveNotice names
// one, as a modal card with a title, the message and OK; OK (or BACK) empties saveNotice, which
// closes it. A notice that comes again while the card shows does not stack a second card. The
// model holds no notice when the card is made.
class SaveNotice : public platform::ui::Group {
  public:
    static constexpr float WIDTH = 420;
    static constexpr float HEIGHT = 320;

    SaveNotice(std::shared_ptr<MainModel> model, platform::ui::PopUpManager& popUps);
    ~SaveNotice() override;

    bool shown() const { return shown_; }
    // Takes the card away without answering it (the application is going).
    void close();
    void okButton_clickHandler();

  private:
    void showNotice(const std::string& notice);

    std::shared_ptr<MainModel> model_;
    platform::ui::PopUpManager& popUps_;
    std::shared_ptr<platform::ui::Label> message_;
    std::unique_ptr<platform::ui::LocalizedText> messageText_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    bool shown_ = false;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
