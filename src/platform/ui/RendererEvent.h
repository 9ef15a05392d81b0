#pragma once

#include "platform/core/Event.h"

namespace platform::ui {

class ItemRendererBase;

// A data list made or dropped a renderer ("rendererAdd" after adding it, "rendererRemove"
// after taking it out), so a view can listen to each renderer for as long as it is shown.
class RendererEvent : public Event {
  public:
    static constexpr const char* RENDERER_ADD = "rendererAdd";
    static constexpr const char* RENDERER_REMOVE = "rendererRemove";

    RendererEvent(std::string type, ItemRendererBase& renderer, long index)
        : Event(std::move(type)), renderer_(renderer), index_(index) {}

    ItemRendererBase& renderer() const { return renderer_; }
    long index() const { return index_; }

  private:
    ItemRendererBase& renderer_;
    long index_;
};

}  // namespace platform::ui
