/*
 * Presents a ShareCard service as a modal card and passes clicks back to it. Title and text are
 * bound to the service's properties, and its shown property drives showCard, which adds or removes
 * the pop-up. The buttons and BACK only call the service: none of them takes the card down
 * directly, so the service decides when it closes. Calling close() here removes the pop-up without
 * telling the service.
 */
#include "view/popup/ShareCardView.h"

#include "platform/ui/BackKey.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TouchEvent.h"
#include "view/ScreenParts.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/ButtonSkin.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
constexpr float WIDTH = 420;
constexpr float HEIGHT = 430;
constexpr float BUTTON_WIDTH = 340;
constexpr float BUTTON_HEIGHT = 56;
}  // namespace

ShareCardView::ShareCardView(std::shared_ptr<platform::services::ShareCard> card,
                             ui::PopUpManager& popUps)
    : card_(std::move(card)), popUps_(popUps) {
    setName("shareCard");
    setSize(WIDTH, HEIGHT);
    auto& panel = ScreenParts::panel(*this, 0, 0, WIDTH, HEIGHT, true);
    title_ = ScreenParts::title(panel, 0, 18, WIDTH, 30);
    title_->setName("shareCardTitle");
    auto text = std::make_shared<ui::RichText>();
    menuText::body(*text, 16);
    text->setWidth(WIDTH - 48);
    text->move(24, 70);
    text->setName("shareCardText");
    panel.addChild(text);
    // Kept as a plain Label pointer, which is enough for the binding below to set its text.
    text_ = text;

    // Room for three buttons, each 56 high with a gap of 10, and 10 more at the bottom: y starts
    // at 430 - 198 - 10 = 222, then goes to 288 and 354, so the last button ends at 410.
    float y = HEIGHT - 3 * (BUTTON_HEIGHT + 10) - 10;
    // Places buttons from top to bottom in the order of the calls, as each call moves y on. The
    // outer captures are references to constructor locals, so this helper must not outlive the
    // constructor; the click handler therefore captures only this and its own copy of the action.
    const auto button = [&](const char* name, const char* key, auto action) {
        auto& b = panel.add<ui::Button>();
        b.setName(name);
        b.setSkin(std::make_shared<ButtonSkin>());
        b.setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        b.move((WIDTH - BUTTON_WIDTH) / 2, y);
        y += BUTTON_HEIGHT + 10;
        texts_.push_back(std::make_unique<ui::LocalizedText>(b.label, key));
        connections_ += b.addEventListener(ui::TouchEvent::CLICK,
                                           [this, action](platform::Event&) { action(*card_); });
    };
    button("shareCopyBtn", "share.copy", [](platform::services::ShareCard& c) { c.copyText(); });
    button("shareMailBtn", "share.mail",
           [](platform::services::ShareCard& c) { c.openMailDraft(); });
    button("shareCloseBtn", "share.close", [](platform::services::ShareCard& c) { c.close(); });
    // On show BACK closes the card as its close button does and goes no further.
    connections_ += ui::closeOnBack(*this, [this] { card_->close(); });

    connections_ += card_->title.bind([this](const std::string& t) { title_->text = t; });
    connections_ += card_->text.bind([this](const std::string& t) { text_->text = t; });
    connections_ += card_->shown.onChange([this](bool, bool shown) { showCard(shown); });
}

ShareCardView::~ShareCardView() {
    close();
}

void ShareCardView::close() {
    showCard(false);
}

void ShareCardView::showCard(bool shown) {
    // Repeated calls with the same value end here, which lets close() run at any time, also from
    // the destructor of a card that was not up.
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    if (shown) {
        // The pop-up manager is handed a shared pointer, so the view must itself be held by a
        // shared_ptr before it is first shown.
        popUps_.addPopUp(std::static_pointer_cast<ui::Component>(shared_from_this()), true);
        popUps_.centerPopUp(*this);
    } else {
        popUps_.removePopUp(*this);
    }
}

}  // namespace vellodrim
