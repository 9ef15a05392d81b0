#pragma once

#include <memory>
#include <string>

#include "model/entity/rpg/Personage.h"
#include "platform/core/Event.h"

namespace vellodrim {

// The player chose a template; personage is the library's template itself, which the
// receiver clones before it becomes the hero.
class CreatePersonageEvent : public platform::Event {
  public:
    static constexpr const char* CREATE_PERSONAGE = "create_Personage";

    CreatePersonageEvent(std::string type, std::shared_ptr<Personage> personage,
                         bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), personage_(std::move(personage)) {}

    const std::shared_ptr<Personage>& personage() const { return personage_; }

  private:
    std::shared_ptr<Personage> personage_;
};

}  // namespace vellodrim
