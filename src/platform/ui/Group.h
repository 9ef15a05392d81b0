#pragma once

#include <memory>

#include "platform/core/Observable.h"
#include "platform/ui/Component.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

// A container that arranges its children with a layout (absolute by default). It takes no
// touches between its children. Its content can be scrolled: the scroll positions shift the
// children as a whole (the layout is not run again), and each change is announced as a
// "propertyChange" of "horizontalScrollPosition" or "verticalScrollPosition" from the group itself.
class Group : public Component {
  public:
    Group();
    explicit Group(std::unique_ptr<Layout> layout);
    ~Group() override;

    Layout& layout() const { return *layout_; }
    template <class L>
    L& layoutAs() const {
        return dynamic_cast<L&>(*layout_);
    }
    void setLayout(std::unique_ptr<Layout> layout);

    // The size of the laid-out content (the group's preferred size).
    float contentWidth() const { return measuredWidth(); }
    float contentHeight() const { return measuredHeight(); }

    platform::Property<float> horizontalScrollPosition{this, "horizontalScrollPosition", 0};
    platform::Property<float> verticalScrollPosition{this, "verticalScrollPosition", 0};
    // The largest scroll positions that still show content (0 when it fits).
    float maxHorizontalScrollPosition() const;
    float maxVerticalScrollPosition() const;

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    std::unique_ptr<Layout> layout_;
    platform::ConnectionSet scrollConnections_;
};

}  // namespace platform::ui
