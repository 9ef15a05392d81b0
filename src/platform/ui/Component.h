#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Observable.h"
#include "platform/ui/Matrix.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Canvas;
class Stage;

// A node of the display tree. Children are shared (a screen keeps pointers to the parts it
// talks to); the parent pointer is plain and cleared when a child leaves.
//
// Size: width() is the explicit size when one is set, else the size the parent's layout gave,
// else the measured (natural) size. A percent size asks the parent's layout for that share.
//
// Transform: the component's local space is placed in its parent's space by translating to
// (x, y), rotating by `rotation` degrees clockwise and scaling by scaleX/scaleY, all about the
// top-left corner.
//
// Input: a component is the target of a touch when it is visible, mouseEnabled and the point
// falls in it; mouseChildren false makes the component itself the target of touches on its
// children. Events dispatched on a component bubble to its parents up to the stage.
//
// Invalidation: every change that affects drawing asks the stage for a redraw (see
// Stage::needsRedraw); changes of size and layout are settled by validate(), which the render
// pass runs before drawing.
class Component : public Observable, public std::enable_shared_from_this<Component> {
  public:
    // Sent (not bubbling) to a component and each of its descendants when it joins or leaves
    // a stage.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // Sent (not bubbling) when visible turns true or false.
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";

    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Identity (for tests and the harness to find parts).
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Depth-first search of this subtree, this included; null when nothing has that name.
    Component* findByName(std::string_view name);
    template <class T>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(findByName(name));
    }

    // Position in the parent's space.
    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float x);
    void setY(float y);
    void move(float x, float y);

    // Size.
    float width() const;
    float height() const;
    void setWidth(float w);   // NaN clears the explicit width
    void setHeight(float h);  // NaN clears the explicit height
    void setSize(float w, float h);
    float explicitWidth() const { return explicitWidth_; }
    float explicitHeight() const { return explicitHeight_; }
    bool hasExplicitWidth() const { return !std::isnan(explicitWidth_); }
    bool hasExplicitHeight() const { return !std::isnan(explicitHeight_); }
    // 0..100 of the parent's room, or NaN for none.
    float percentWidth() const { return percentWidth_; }
    float percentHeight() const { return percentHeight_; }
    void setPercentWidth(float p);
    void setPercentHeight(float p);
    void setPercentSize(float pw, float ph);
    float measuredWidth() const;
    float measuredHeight() const;
    // Caps on the measured size (NaN: none); explicit sizes are not capped.
    float maxWidth() const { return maxWidth_; }
    float maxHeight() const { return maxHeight_; }
    void setMaxWidth(float w);
    void setMaxHeight(float h);
    // For layouts: the size this component gets from its parent (NaN: none). An explicit size
    // still wins.
    void setLayoutSize(float w, float h);
    Rect bounds() const { return {0, 0, width(), height()}; }

    // Look.
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float s);
    void setScaleY(float s);
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Children outside the component's bounds are cut away when true.
    bool clipContent() const { return clipContent_; }
    void setClipContent(bool clip);

    // Children lying wholly outside the visible area are not drawn at all. For containers of
    // many children that draw within their own bounds (list renderers), to keep long lists cheap.
    bool cullsHiddenChildren() const { return cullsHiddenChildren_; }
    void setCullsHiddenChildren(bool cull) { cullsHiddenChildren_ = cull; }

    // Layout presence: a component out of the layout keeps its own position and size.
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);

    // Input.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    void setInputEnabled(bool enabled) {
        mouseEnabled_ = enabled;
        mouseChildren_ = enabled;
    }
    // Whether the component's own rectangle takes touches where no child is. True by default;
    // containers that only arrange children turn it off so touches pass between them.
    bool hitsEmptyArea() const { return hitsEmptyArea_; }
    void setHitsEmptyArea(bool hits) { hitsEmptyArea_ = hits; }

    // Tree.
    Component* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    std::size_t numChildren() const { return children_.size(); }
    Component& childAt(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::shared_ptr<Component>>& children() const { return children_; }
    // Adding a child that has a parent moves it. The index is clamped to the child count.
    template <class T>
    T& addChild(std::shared_ptr<T> child) {
        insertChild(child, children_.size());
        return *child;
    }
    template <class T>
    T& addChildAt(std::shared_ptr<T> child, std::size_t index) {
        insertChild(child, index);
        return *child;
    }
    // Creates a child in place: auto& label = group.add<Label>();
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // Null when child is not a child of this.
    std::shared_ptr<Component> removeChild(Component& child);
    std::shared_ptr<Component> removeChildAt(std::size_t index);
    void removeAllChildren();
    // -1 when not a child.
    long childIndex(const Component& child) const;
    void setChildIndex(Component& child, std::size_t index);
    // True when other is this component or one of its descendants.
    bool contains(const Component& other) const;

    // Coordinates.
    Matrix localMatrix() const;   // own space -> parent's space
    Matrix globalMatrix() const;  // own space -> the root's (stage's) space
    // Where the children's parent space starts in this component's space (see scrolling).
    Point contentOffset() const { return contentOffset_; }
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }
    // The deepest component that takes a touch at p (in this component's space), or null.
    Component* hitTest(Point p);
    // Whether p (in this component's space) falls on this component or a visible descendant,
    // whatever their input flags.
    bool hitsPoint(Point p) const;

    // Invalidation: each asks the stage for a frame. invalidateDrawing() says that only what
    // this component draws inside its own bounds changed (a clip's next frame: same place,
    // same size), so nothing needs drawing while the component or a parent is hidden or fully
    // transparent, or it lies off the stage. Anything that moves, resizes, shows or hides uses
    // the others.
    void invalidate();
    void invalidateDrawing();
    // Whether this component has said so through invalidateDrawing(): a canvas then keeps
    // what it needs to draw it again on its own.
    bool drawingChangesAlone() const { return drawingChangesAlone_; }
    void invalidateSize();
    void invalidateLayout();
    // Measures and lays out what is invalid in this subtree.
    void validate();

    // Draws the component's own look in its local space; children are drawn after it.
    virtual void draw(Canvas& canvas);

  protected:
    EventDispatcher* bubbleParent() const override { return parent_; }

    // The natural size. The default is the extent of the children in the layout.
    virtual void measure(float& width, float& height);
    // Places and sizes the children in a space of the given size. The default leaves positions
    // alone and gives percent-sized children their share.
    virtual void layoutChildren(float width, float height);
    // Called after the children changed (added, removed, moved).
    virtual void childrenChanged() {}
    // Shifts all children by -offset (scrolling) without laying them out again.
    void setContentOffset(Point offset);

  private:
    friend class Stage;
    void insertChild(const std::shared_ptr<Component>& child, std::size_t index);
    void detachChild(Component& child);
    void setStageRecursive(Stage* stage);
    void markDescendantInvalid();

    std::string name_;
    Component* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::shared_ptr<Component>> children_;

    float x_ = 0;
    float y_ = 0;
    Point contentOffset_{};
    float explicitWidth_ = NAN;
    float explicitHeight_ = NAN;
    float percentWidth_ = NAN;
    float percentHeight_ = NAN;
    float maxWidth_ = NAN;
    float maxHeight_ = NAN;
    float layoutWidth_ = NAN;
    float layoutHeight_ = NAN;
    mutable float measuredWidth_ = 0;
    mutable float measuredHeight_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float alpha_ = 1;
    bool visible_ = true;
    bool includeInLayout_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool hitsEmptyArea_ = true;
    bool clipContent_ = false;
    bool cullsHiddenChildren_ = false;
    bool drawingChangesAlone_ = false;

    mutable bool sizeValid_ = false;
    bool layoutValid_ = false;
    bool descendantInvalid_ = false;
    bool layingOut_ = false;  // positions set by the own layout do not change the measured size
};

}  // namespace platform::ui
