#pragma once

#include <functional>
#include <memory>

#include "platform/core/ObservableCollection.h"
#include "view/LocaleItem.h"
#include "view/PlaceholderScreen.h"

namespace vellodrim {

// The start page.
class StartGame : public PlaceholderScreen {
  public:
    StartGame() : PlaceholderScreen("Start page") {}

    // Lent by the application view.
    std::function<void()> shareFunction;
    std::function<void()> exitFunction;
    std::function<void()> changeLangListHandler;
    std::shared_ptr<platform::ArrayCollection<LocaleItem>> locales;

    // The locale list's selection: -1 for none. Setting it from code sends no change.
    int selectedLocaleIndex() const { return selectedLocaleIndex_; }
    void setSelectedLocaleIndex(int index) { selectedLocaleIndex_ = index; }

  private:
    int selectedLocaleIndex_ = -1;
};

}  // namespace vellodrim
