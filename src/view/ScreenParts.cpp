/*
 * Builds ready-styled pieces, adds them to the parent it is given and returns them for further
 * set-up. The functions keep no state of their own: localised texts and connections go into
 * containers the caller passes in, which must live as long as the piece should follow its changes.
 * A button and its caption are linked only by name, which is how a row's captions are found again
 * to be given one size.
 */
#include "view/ScreenParts.h"

#include "platform/ui/BitmapImage.h"
#include "platform/ui/FilledRect.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/BitmapButtonSkin.h"

namespace vellodrim {

namespace ui = platform::ui;

ui::Group& ScreenParts::panel(ui::Component& parent, float x, float y, float width, float height,
                              bool opaque) {
    auto& group = parent.add<ui::Group>();
    group.move(x, y);
    group.setSize(width, height);
    // A copy of the shared colour, so making this panel opaque leaves the others translucent or
    // not as they were.
    auto fill = menuText::PANEL_FILL;
    if (opaque) {
        fill.a = 255;
    }
    auto& background = group.add<ui::FilledRect>(fill);
    background.setRadius(14);
    background.setStroke(menuText::GOLD, 2);
    background.setSize(width, height);
    return group;
}

std::shared_ptr<ui::Label> ScreenParts::ribbonTitle(ui::Component& parent, float y,
                                                    platform::ConnectionSet& connections) {
    constexpr float WIDTH = 340;
    constexpr float HEIGHT = 62;
    constexpr float SIZE = 20;
    auto& ribbon = parent.add<ui::BitmapImage>("images/ui/title_banner");
    ribbon.setName("titleRibbon");
    ribbon.setSize(WIDTH, HEIGHT);
    ribbon.move((STAGE_WIDTH - WIDTH) / 2, y);
    ribbon.setInputEnabled(false);
    // With 340 the stars leave 340 * 236 / 360, about 222.9, and the two margins bring that to
    // about 190.9. The text then starts near x 144.6, which is 16 past the left star's edge at
    // about 128.6. Centring works because both stars take the same share of the picture.
    constexpr float TEXT_WIDTH = ribbonTitleWidth(WIDTH);
    auto label = title(parent, (STAGE_WIDTH - TEXT_WIDTH) / 2, y + 15, TEXT_WIDTH, SIZE);
    label->setName("titleRibbonText");
    label->setColor(menuText::CREAM);
    menuText::fitTogether({label.get()}, SIZE, connections);
    return label;
}

std::shared_ptr<ui::Label> ScreenParts::title(ui::Component& parent, float x, float y, float width,
                                              float size) {
    auto label = std::make_shared<ui::Label>();
    menuText::title(*label, size);
    label->setTextAlign(ui::TextAlign::Center);
    label->setWidth(width);
    label->move(x, y);
    label->setInputEnabled(false);
    parent.addChild(label);
    return label;
}

std::shared_ptr<ui::Label> ScreenParts::caption(ui::Component& parent, float x, float y,
                                                float width, float size) {
    auto label = std::make_shared<ui::Label>();
    menuText::value(*label, size);
    label->setTextAlign(ui::TextAlign::Center);
    label->setWidth(width);
    label->move(x, y);
    label->setInputEnabled(false);
    parent.addChild(label);
    return label;
}

std::shared_ptr<ui::Button> ScreenParts::iconButton(
    ui::Component& parent, const std::string& name, const std::string& icon,
    const std::string& captionKey, float centreX,
    std::vector<std::unique_ptr<ui::LocalizedText>>& texts, platform::ConnectionSet& connections,
    float y, float size, float captionWidth) {
    auto button = std::make_shared<ui::Button>();
    button->setName(name);
    button->setSkin(std::make_shared<BitmapButtonSkin>());
    button->icon = icon;
    button->setSize(size, size);
    // With the default sizes and centreX 100, the button starts at x 70 and its caption at x 44, y
    // 68.
    button->move(centreX - size / 2, y);
    parent.addChild(button);
    auto label =
        caption(parent, centreX - captionWidth / 2, y + size + 2, captionWidth, CAPTION_SIZE);
    // captionOf rebuilds this name from the button's, so renaming either one later breaks the
    // lookup.
    label->setName(name + "Caption");
    texts.push_back(std::make_unique<ui::LocalizedText>(label->text, captionKey));
    menuText::fitTogether({label.get()}, CAPTION_SIZE, connections);
    // The caption fades with its button.
    connections += button->enabled.bind(
        [caption = label.get()](bool enabled) { caption->setAlpha(enabled ? 1.0f : 0.5f); });
    return button;
}

// Searches from the button's parent, so a button that has not been added anywhere has no caption
// to find.
ui::Label* ScreenParts::captionOf(const ui::Button& button) {
    auto* parent = button.parent();
    return parent ? parent->find<ui::Label>(button.name() + "Caption") : nullptr;
}

void ScreenParts::evenCaptions(const std::vector<const ui::Button*>& buttons,
                               platform::ConnectionSet& connections) {
    std::vector<ui::Label*> captions;
    for (const auto* button : buttons) {
        // Buttons without a caption are skipped, so a mixed row can be passed whole.
        if (auto* label = captionOf(*button)) {
            captions.push_back(label);
        }
    }
    menuText::fitTogether(captions, CAPTION_SIZE, connections);
}

}  // namespace vellodrim
