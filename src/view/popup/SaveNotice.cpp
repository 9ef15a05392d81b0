/*
 * Shows and hides a modal card in step with the model's saveNotice string. The constructor builds
 * the card once and watches that string; each change goes to showNotice, which picks the message
 * and adds or removes the pop-up. OK and BACK only clear the string, so the card goes away through
 * that same path. shown_ records whether the card is up, and keeps it from being added or removed
 * twice.
 */
#include "view/popup/SaveNotice.h"

#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchEvent.h"
#include "view/ScreenParts.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/ButtonSkin.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
constexpr float PADDING = 28;
constexpr float MESSAGE_TOP = 74;
constexpr float OK_WIDTH = 180;
constexpr float OK_HEIGHT = 60;
constexpr float OK_BOTTOM = 28;
}  // namespace

SaveNotice::SaveNotice(std::shared_ptr<MainModel> model, ui::PopUpManager& popUps)
    : model_(std::move(model)), popUps_(popUps) {
    setName("saveNotice");
    setSize(WIDTH, HEIGHT);
    auto& panel = ScreenParts::panel(*this, 0, 0, WIDTH, HEIGHT, true);
    auto title = ScreenParts::title(panel, 0, 20, WIDTH, 28);
    title->setName("saveNoticeTitle");
    texts_.push_back(std::make_unique<ui::LocalizedText>(title->text, "saveNotice.title"));

    message_ = std::make_shared<ui::Label>();
    message_->setName("saveNoticeMessage");
    menuText::body(*message_, 18);
    message_->setWordWrap(true);
    message_->setTextAlign(ui::TextAlign::Center);
    message_->setVerticalAlign(ui::VerticalAlign::Middle);
    const float okY = HEIGHT - OK_HEIGHT - OK_BOTTOM;
    // The message gets the room between the title and the button: okY is 320 - 60 - 28 = 232,
    // which leaves a box 364 wide and 232 - 12 - 74 = 146 high.
    message_->setSize(WIDTH - 2 * PADDING, okY - 12 - MESSAGE_TOP);
    message_->move(PADDING, MESSAGE_TOP);
    panel.addChild(message_);
    // Made with an empty key, since the message is not known yet; showNotice sets the key before
    // the card goes up.
    messageText_ = std::make_unique<ui::LocalizedText>(message_->text, "");

    auto& ok = panel.add<ui::Button>();
    ok.setName("saveNoticeOkButton");
    ok.setSkin(std::make_shared<ButtonSkin>());
    ok.setSize(OK_WIDTH, OK_HEIGHT);
    ok.move((WIDTH - OK_WIDTH) / 2, okY);
    texts_.push_back(std::make_unique<ui::LocalizedText>(ok.label, "saveNotice.ok"));
    connections_ += ok.addEventListener(ui::TouchEvent::CLICK,
                                        [this](platform::Event&) { okButton_clickHandler(); });
    // BACK reads as OK and goes no further.
    connections_ += ui::closeOnBack(*this, [this] { okButton_clickHandler(); });

    connections_ += model_->saveNotice.onChange(
        [this](const std::string&, const std::string& notice) { showNotice(notice); });
}

SaveNotice::~SaveNotice() {
    close();
}

void SaveNotice::close() {
    // The model's notice is left as it is. Does nothing when the card is not up, so the destructor
    // can call it after an earlier close.
    if (shown_) {
        shown_ = false;
        popUps_.removePopUp(*this);
    }
}

void SaveNotice::okButton_clickHandler() {
    model_->saveNotice = "";
}

void SaveNotice::showNotice(const std::string& notice) {
    const bool show = !notice.empty();
    if (show) {
        // Set before the early return below, so a different notice arriving while the card is up
        // replaces the message in place. An empty notice leaves the last key alone.
        messageText_->setKey("saveNotice." + notice);
    }
    if (show == shown_) {
        return;
    }
    shown_ = show;
    if (show) {
        // shared_from_this needs the card to be owned by a shared_ptr already, so no notice may be
        // shown from within the constructor.
        popUps_.addPopUp(std::static_pointer_cast<ui::Component>(shared_from_this()), true);
        popUps_.centerPopUp(*this);
    } else {
        popUps_.removePopUp(*this);
    }
}

}  // namespace vellodrim
