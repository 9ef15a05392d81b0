#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/MainModel.h"
#include "platform/core/Observable.h"
#include "platform/core/ObservableCollection.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Group.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/SkinnableComponent.h"
#include "view/LocaleItem.h"
#include "view/control/GameSoundToggles.h"

namespace vellodrim {

// The start page: play (asking first when a saved game would be replaced), continue, the
// maker's games, exit, share, two promotional buttons, the sound and music switches and the
// language flags. It decides nothing itself: it sends events and calls what the application
// view lends it.
class StartGame : public platform::ui::Group {
  public:
    StartGame();
    ~StartGame() override;

    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};
    // True exactly while a saved game exists (follows the model's haveSave).
    platform::Property<bool> enabledContinueGame{this, "enabledContinueGame", false};

    // Lent by the application view; each is called only while set.
    std::function<void()> shareFunction;
    std::function<void()> exitFunction;
    std::function<void()> changeLangListHandler;
    std::shared_ptr<platform::ArrayCollection<LocaleItem>> locales() const;
    void setLocales(std::shared_ptr<platform::ArrayCollection<LocaleItem>> locales);

    platform::ui::DataList<LocaleItem>& localeList() const { return *localeList_; }
    // The language list's selection: -1 for none. Setting it from code sends no change.
    int selectedLocaleIndex() const { return static_cast<int>(localeList_->selectedIndex()); }
    void setSelectedLocaleIndex(int index) { localeList_->selectedIndex = index; }

    void playButton_clickHandler();
    void continueButton_clickHandler();
    void moreGamesButton_clickHandler();
    void exitButton_clickHandler();
    void shareButton_clickHandler();
    void promoButton_clickHandler();

  private:
    std::shared_ptr<platform::ui::Button> textButton(const char* name, const char* key, float y);
    std::shared_ptr<platform::ui::Button> pictureButton(const char* name, const char* picture,
                                                        float x, float y, float size);
    void dispatchNavigation(const char* type);
    void confirmYes();
    bool mobileGame() const;

    std::shared_ptr<platform::ui::SkinnableComponent> logo_;
    std::shared_ptr<platform::ui::Button> continueButton_;
    std::shared_ptr<platform::ui::DataList<LocaleItem>> localeList_;
    GameSoundToggles toggles_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    platform::ConnectionSet modelConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
