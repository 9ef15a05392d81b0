/*
 * Builds the page on which a new hero is chosen and keeps its list in step with the library. The
 * templates travel from the model to its library, from there into personageForCreateChoseType, and
 * from that property into the list. Each step clears the connections of the object it leaves
 * before following the next. A tap changes the list's selection, and the handler turns it into an
 * event that carries the template. open() has to run before a return visit, to clear the last
 * choice.
 */
#include "view/CreatePersonage.h"

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchEvent.h"
#include "platform/ui/VerticalLayout.h"
#include "view/PersonageItemRenderer.h"
#include "view/ScreenParts.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/BitmapButtonSkin.h"

namespace vellodrim {

namespace {
// The positions are worked out for a page of 480 by 800. The list gets 800 - 104 - 92 = 604, so it
// ends at 708, where the bottom bar begins.
constexpr float WIDTH = 480;
constexpr float HEIGHT = 800;
constexpr float BANNER_WIDTH = 360;
constexpr float BANNER_HEIGHT = 80;
constexpr float LIST_TOP = 104;
constexpr float BOTTOM_BAR = 92;
constexpr float ICON_SIZE = 64;
}  // namespace

CreatePersonage::CreatePersonage() {
    setPercentSize(100, 100);
    auto& background = add<platform::ui::BitmapImage>("images/ui/app_background");
    background.setPercentSize(100, 100);

    auto& banner = add<platform::ui::BitmapImage>("images/ui/title_banner");
    banner.setName("titleRibbon");
    banner.setSize(BANNER_WIDTH, BANNER_HEIGHT);
    banner.move((WIDTH - BANNER_WIDTH) / 2, 14);
    auto& title = add<platform::ui::Label>();
    title.setName("createPersonageTitle");
    menuText::title(title, 23);
    title.setColor(menuText::CREAM);
    title.setTextAlign(platform::ui::TextAlign::Center);
    title.setVerticalAlign(platform::ui::VerticalAlign::Middle);
    // Between the ribbon's stars, clear of them in any window.
    constexpr float TITLE_WIDTH = ScreenParts::ribbonTitleWidth(BANNER_WIDTH);
    title.setSize(TITLE_WIDTH, BANNER_HEIGHT - 10);
    title.move((WIDTH - TITLE_WIDTH) / 2, 14);
    titleText_ = std::make_unique<platform::ui::LocalizedText>(title.text, "createPersonage.title");
    menuText::fitTogether({&title}, 23, connections_);

    list_ = std::make_shared<platform::ui::DataList<std::shared_ptr<Personage>>>();
    list_->setName("selectPersonageList");
    auto layout = std::make_unique<platform::ui::VerticalLayout>();
    layout->setGap(6);
    layout->setPadding(14, 0, 14, 0);
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    list_->setLayout(std::move(layout));
    // The list calls this for the rows it needs, so it must return a new renderer on each call.
    list_->setItemRenderer([] { return std::make_shared<PersonageItemRenderer>(); });
    scroller_ = std::make_shared<platform::ui::Scroller>();
    scroller_->setName("personageScroller");
    scroller_->setViewport(list_);
    scroller_->setSize(WIDTH, HEIGHT - LIST_TOP - BOTTOM_BAR);
    scroller_->move(0, LIST_TOP);
    addChild(scroller_);
    connections_ +=
        list_->addEventListener(platform::ui::IndexChangeEvent::CHANGE,
                                [this](platform::Event&) { selectPersonageList_changeHandler(); });

    // Centres the icons in the bottom bar: 708 + (92 - 64) / 2 = 722.
    const float barY = HEIGHT - BOTTOM_BAR + (BOTTOM_BAR - ICON_SIZE) / 2;
    auto back = std::make_shared<platform::ui::Button>();
    back->setName("backButton");
    back->setSkin(std::make_shared<BitmapButtonSkin>());
    back->icon = "images/ui/back_button";
    back->setSize(ICON_SIZE, ICON_SIZE);
    back->move(24, barY);
    addChild(back);
    connections_ += back->addEventListener(platform::ui::TouchEvent::CLICK,
                                           [this](platform::Event&) { backToMainMenu(); });
    auto& music = addChild(toggles_.musicToggle());
    // Music sits against the right margin at 392. Sound stands one icon and a gap of 12 to its
    // left, at 316.
    music.move(WIDTH - 24 - ICON_SIZE, barY);
    auto& sound = addChild(toggles_.soundToggle());
    sound.move(WIDTH - 24 - 2 * ICON_SIZE - 12, barY);

    connections_ += personageForCreateChoseType.bind(
        [this](const PersonageList& templates) { list_->setDataProvider(templates); });
    // The old model's library is let go first, so that it can no longer change the list. Without a
    // model the library step still runs, with null, to empty the property.
    connections_ += mainModel.bind([this](const std::shared_ptr<MainModel>& model) {
        modelConnections_.clear();
        toggles_.setModel(model);
        if (model) {
            modelConnections_ += model->mainLibrary.bind(
                [this](const std::shared_ptr<MainLibrary>& library) { libraryChanged(library); });
        } else {
            libraryChanged(nullptr);
        }
    });
    // Nothing is selected from the start.
    list_->selectedIndex = -1;
}

// The connection sets are declared last and so are destroyed first, before the list, the switches
// and the title text that their handlers use.
CreatePersonage::~CreatePersonage() = default;

// Copies the library's list and then watches for its replacement. The handler holds a plain
// pointer, since a shared one stored with the library's own listeners would keep the library
// alive; clearing libraryConnections_ first ends its use when another library arrives.
void CreatePersonage::libraryChanged(const std::shared_ptr<MainLibrary>& library) {
    libraryConnections_.clear();
    if (!library) {
        personageForCreateChoseType = nullptr;
        return;
    }
    personageForCreateChoseType = library->personageForCreateChoseType();
    libraryConnections_ += library->onPropertyChange(
        [this, raw = library.get()](const platform::PropertyChangeEvent& change) {
            // The library reports its changes through one channel, so the others are filtered out
            // by name.
            if (change.property() == "personageForCreateChoseType") {
                personageForCreateChoseType = raw->personageForCreateChoseType();
            }
        });
}

// With the old choice left in place, a tap on the same template would be no change of index and
// would send nothing. Motion is stopped before the position is set, or a scroll still gliding
// would carry the list away from the top.
void CreatePersonage::open() {
    list_->selectedIndex = -1;
    scroller_->stopMotion();
    scroller_->setVerticalScrollPosition(0);
}

void CreatePersonage::backToMainMenu() {
    MainManagerEvent event(MainManagerEvent::OPEN_START_PAGE);
    dispatchEvent(event);
}

// The handler can run with nothing selected, as when open() sets -1. Both the missing item and a
// null entry in the list are passed over, so the event always carries a template.
void CreatePersonage::selectPersonageList_changeHandler() {
    const auto* selected = list_->selectedItem();
    if (!selected || !*selected) {
        return;
    }
    // The library's own template: the progression rules clone it.
    CreatePersonageEvent event(CreatePersonageEvent::CREATE_PERSONAGE, *selected);
    dispatchEvent(event);
}

}  // namespace vellodrim
