#pragma once

#include <memory>

#include "model/MainModel.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/Observable.h"
#include "platform/core/ObservableCollection.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Group.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Scroller.h"
#include "view/control/GameSoundToggles.h"

namespace vellodrim {

// Personage creation: the library's hero templates in a scrolling list; one tap on a template
// is the choice and sends "create_Personage" with that template. A back button to the start
// page and the sound and music switches. Every visit starts with nothing selected.
class CreatePersonage : public platform::ui::Group {
  public:
    using PersonageList = std::shared_ptr<platform::ArrayCollection<std::shared_ptr<Personage>>>;

    CreatePersonage();
    ~CreatePersonage() override;

    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};
    // The library's templates, followed as the model's library changes.
    platform::Property<PersonageList> personageForCreateChoseType{this,
                                                                  "personageForCreateChoseType"};

    platform::ui::DataList<std::shared_ptr<Personage>>& selectPersonageList() const {
        return *list_;
    }

    // Clears the selection; the application view calls it on every visit.
    void open();
    // Sends "open_start_page".
    void backToMainMenu();

  private:
    void selectPersonageList_changeHandler();
    void libraryChanged(const std::shared_ptr<MainLibrary>& library);

    std::shared_ptr<platform::ui::DataList<std::shared_ptr<Personage>>> list_;
    std::shared_ptr<platform::ui::Scroller> scroller_;
    GameSoundToggles toggles_;
    std::unique_ptr<platform::ui::LocalizedText> titleText_;
    platform::ConnectionSet libraryConnections_;
    platform::ConnectionSet modelConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
