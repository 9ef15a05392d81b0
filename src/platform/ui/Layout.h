#pragma once

namespace platform::ui {

class Group;
class Component;

enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };

// How a group sizes and places its children. A layout belongs to one group at a time; changing
// one of its settings lays the group out again. Children out of the layout are left alone.
// Layouts use a child's unscaled size: scaling (an effect, say) never moves its neighbours.
class Layout {
  public:
    virtual ~Layout() = default;

    virtual void measure(const Group& group, float& width, float& height) const = 0;
    virtual void apply(Group& group, float width, float height) const = 0;

    float gap() const { return gap_; }
    void setGap(float gap);
    float paddingLeft() const { return paddingLeft_; }
    float paddingRight() const { return paddingRight_; }
    float paddingTop() const { return paddingTop_; }
    float paddingBottom() const { return paddingBottom_; }
    void setPadding(float all) { setPadding(all, all, all, all); }
    void setPadding(float left, float top, float right, float bottom);
    HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void setHorizontalAlign(HorizontalAlign align);
    void setVerticalAlign(VerticalAlign align);

    // A child's preferred size: explicit, else measured (a percent child starts from its
    // measured size too; the layout gives it its share).
    static float preferredWidth(const Component& c);
    static float preferredHeight(const Component& c);

  protected:
    void changed();

  private:
    friend class Group;
    Group* group_ = nullptr;
    float gap_ = 6;
    float paddingLeft_ = 0;
    float paddingRight_ = 0;
    float paddingTop_ = 0;
    float paddingBottom_ = 0;
    HorizontalAlign horizontalAlign_ = HorizontalAlign::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
};

}  // namespace platform::ui
