/*
 * Shows a modal question with two outcomes that both end in close(): OK runs confirmYes first,
 * while the close button and BACK skip it. open() stores plain pointers to the pop-up manager and
 * the owner, adds the box and places it, and close() resets both pointers. As closing also empties
 * confirmYes, the callback has to be set again before the next opening.
 */
#include "view/popup/ConfirmCleareSaveData.h"

#include <algorithm>

#include "platform/ui/BackKey.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TouchEvent.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/BitmapButtonSkin.h"
#include "view/skin/buttons/ButtonSkin.h"

namespace vellodrim {

namespace {
constexpr float PADDING = 36;
constexpr float CLOSE_SIZE = 56;
constexpr float CLOSE_INSET = 28;
constexpr float CLOSE_TOP = 16;
constexpr float QUESTION_TOP = 56;
constexpr float OK_WIDTH = 180;
constexpr float OK_HEIGHT = 60;
}  // namespace

ConfirmCleareSaveData::ConfirmCleareSaveData() {
    setName("confirmCleareSaveData");
    frame_ = std::make_shared<platform::ui::BitmapImage>("images/ui/popup_frame");
    addChild(frame_);

    question_ = std::make_shared<platform::ui::Label>();
    question_->setName("confirmQuestion");
    menuText::value(*question_, 20);
    question_->setWordWrap(true);
    question_->setTextAlign(platform::ui::TextAlign::Center);
    question_->setVerticalAlign(platform::ui::VerticalAlign::Middle);
    addChild(question_);
    questionText_ =
        std::make_unique<platform::ui::LocalizedText>(question_->text, "confirmClearSave.question");

    okButton_ = std::make_shared<platform::ui::Button>();
    okButton_->setName("confirmOkButton");
    okButton_->setSkin(std::make_shared<ButtonSkin>());
    okButton_->setSize(OK_WIDTH, OK_HEIGHT);
    addChild(okButton_);
    okText_ =
        std::make_unique<platform::ui::LocalizedText>(okButton_->label, "confirmClearSave.ok");

    closeButton_ = std::make_shared<platform::ui::Button>();
    closeButton_->setName("confirmCloseButton");
    closeButton_->setSkin(std::make_shared<BitmapButtonSkin>());
    closeButton_->icon = "images/ui/close_button";
    closeButton_->setSize(CLOSE_SIZE, CLOSE_SIZE);
    addChild(closeButton_);

    connections_ += okButton_->addEventListener(
        platform::ui::TouchEvent::CLICK, [this](platform::Event&) { okButton_clickHandler(); });
    connections_ += closeButton_->addEventListener(
        platform::ui::TouchEvent::CLICK, [this](platform::Event&) { closeButton_clickHandler(); });
    // BACK is the close button's answer: the start page beneath stays.
    connections_ += platform::ui::closeOnBack(*this, [this] { closeButton_clickHandler(); });
}

ConfirmCleareSaveData::~ConfirmCleareSaveData() = default;

void ConfirmCleareSaveData::open(platform::ui::PopUpManager& popUps,
                                 platform::ui::Component& owner) {
    // Both pointers are set before placePopUp(), which reads owner_. Neither is owned here, so
    // manager and owner must live until close().
    popUps_ = &popUps;
    owner_ = &owner;
    // shared_from_this() needs the box to be held by a shared_ptr already, otherwise it throws.
    popUps.addPopUp(shared_from_this(), true);
    placePopUp();
}

void ConfirmCleareSaveData::placePopUp() {
    // The pop-up layer spans the whole application, that is the stage.
    if (stage()) {
        // A stage 400 wide gives a limit of 380, below the natural 420; a stage 800 wide gives
        // 780, which leaves the natural width as it is.
        setMaxWidth(stage()->width() - SCREEN_MARGIN);
    }
    // Brings the size up to date under the new limit, because the centring below reads width() and
    // height().
    validate();
    if (owner_) {
        // Owner and pop-up may have different parents, so the owner's corner goes through global
        // coordinates into those of the pop-up's parent. With the corner at x = 0, an owner 800
        // wide and a box 420 wide, the box lands at x = 190.
        const platform::ui::Point corner = owner_->localToGlobal({0, 0});
        const platform::ui::Point origin =
            parent() ? parent()->globalToLocal(corner) : platform::ui::Point{0, 0};
        move(origin.x + (owner_->width() - width()) / 2,
             origin.y + (owner_->height() - height()) / 2);
    }
}

void ConfirmCleareSaveData::okButton_clickHandler() {
    // Calling an empty std::function would throw, so OK without a callback just closes. The call
    // comes before close(), which empties it.
    if (confirmYes) {
        confirmYes();
    }
    close();
}

void ConfirmCleareSaveData::closeButton_clickHandler() {
    close();
}

void ConfirmCleareSaveData::close() {
    // The pop-up layer may hold the last reference; stay alive until this call returns.
    auto self = shared_from_this();
    confirmYes = nullptr;
    // Null when the box is not open, so a repeated close() removes nothing.
    if (popUps_) {
        popUps_->removePopUp(*this);
    }
    popUps_ = nullptr;
    owner_ = nullptr;
}

void ConfirmCleareSaveData::measure(float& width, float& height) {
    // The natural size is fixed and does not depend on the text; a longer question has to wrap
    // within it.
    width = NATURAL_WIDTH;
    height = HEIGHT;
}

void ConfirmCleareSaveData::layoutChildren(float width, float height) {
    frame_->setLayoutSize(width, height);
    // Inside the frame, clear of the gold ornament in its corner.
    closeButton_->move(width - CLOSE_SIZE - CLOSE_INSET, CLOSE_TOP);
    // The question sits between the close button's row and OK, centred in what is left.
    const float okY = height - OK_HEIGHT - 30;
    // At height 280, okY is 190, so the question is 126 high and ends at 182, 8 above OK. The
    // max() keeps its width from going negative when the box is narrower than both paddings.
    question_->setLayoutSize(std::max(0.0f, width - 2 * PADDING), okY - 8 - QUESTION_TOP);
    question_->move(PADDING, QUESTION_TOP);
    okButton_->move((width - OK_WIDTH) / 2, okY);
}

}  // namespace vellodrim
