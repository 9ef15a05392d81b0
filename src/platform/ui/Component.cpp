/*
 * Keeps the display tree and settles its sizes lazily. Setters store a value and mark what depends
 * on it: a size change climbs the parents through invalidateSize(), while a change of look only
 * asks for a redraw. validate() later follows the descendantInvalid_ marks down and lays out what
 * is dirty; natural sizes are measured when read. Hit testing walks the same tree, using the
 * inverse of the matrices that place the children.
 */
#include "platform/ui/Component.h"

#include <algorithm>

#include "platform/ui/Stage.h"

namespace platform::ui {

namespace {
// NaN-aware comparison, so clearing an unset size is not a change.
bool sameSize(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
}  // namespace

Component::Component() = default;

// Children are shared and may outlive this component, so their plain parent pointers are cleared
// and they leave the stage here. The stage must also forget this component before its address
// becomes invalid.
Component::~Component() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
        child->setStageRecursive(nullptr);
    }
    if (stage_) {
        stage_->forget(*this);
    }
}

Component* Component::findByName(std::string_view name) {
    if (name_ == name) {
        return this;
    }
    for (auto& child : children_) {
        if (auto* found = child->findByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void Component::setX(float x) {
    move(x, y_);
}
void Component::setY(float y) {
    move(x_, y);
}

void Component::move(float x, float y) {
    if (x == x_ && y == y_) {
        return;
    }
    x_ = x;
    y_ = y;
    if (parent_ && includeInLayout_ && !parent_->layingOut_) {
        // The parent's measured extent may follow its children's positions.
        parent_->invalidateSize();
    }
    invalidate();
}

float Component::width() const {
    if (!std::isnan(explicitWidth_)) {
        return explicitWidth_;
    }
    if (!std::isnan(layoutWidth_)) {
        return layoutWidth_;
    }
    return measuredWidth();
}

float Component::height() const {
    if (!std::isnan(explicitHeight_)) {
        return explicitHeight_;
    }
    if (!std::isnan(layoutHeight_)) {
        return layoutHeight_;
    }
    return measuredHeight();
}

void Component::setWidth(float w) {
    if (sameSize(w, explicitWidth_)) {
        return;
    }
    explicitWidth_ = w;
    invalidateSize();
    invalidateLayout();
}

void Component::setHeight(float h) {
    if (sameSize(h, explicitHeight_)) {
        return;
    }
    explicitHeight_ = h;
    invalidateSize();
    invalidateLayout();
}

void Component::setSize(float w, float h) {
    setWidth(w);
    setHeight(h);
}

// invalidateSize() is enough: the parent's layout works out the share, and that layout is marked
// invalid even when the parent's own size is fixed.
void Component::setPercentWidth(float p) {
    if (sameSize(p, percentWidth_)) {
        return;
    }
    percentWidth_ = p;
    invalidateSize();
}

void Component::setPercentHeight(float p) {
    if (sameSize(p, percentHeight_)) {
        return;
    }
    percentHeight_ = p;
    invalidateSize();
}

void Component::setPercentSize(float pw, float ph) {
    setPercentWidth(pw);
    setPercentHeight(ph);
}

// Measures both axes at once and caches them until invalidateSize(); measuredHeight() relies on
// this. sizeValid_ is set before measure(), so a measure() that reads its own measured size gets
// the last values instead of recursing, and an invalidation raised meanwhile is not lost.
float Component::measuredWidth() const {
    if (!sizeValid_) {
        sizeValid_ = true;
        const_cast<Component*>(this)->measure(measuredWidth_, measuredHeight_);
        if (!std::isnan(maxWidth_)) {
            measuredWidth_ = std::min(measuredWidth_, maxWidth_);
        }
        if (!std::isnan(maxHeight_)) {
            measuredHeight_ = std::min(measuredHeight_, maxHeight_);
        }
    }
    return measuredWidth_;
}

float Component::measuredHeight() const {
    measuredWidth();
    return measuredHeight_;
}

void Component::setMaxWidth(float w) {
    if (!sameSize(w, maxWidth_)) {
        maxWidth_ = w;
        invalidateSize();
    }
}

void Component::setMaxHeight(float h) {
    if (!sameSize(h, maxHeight_)) {
        maxHeight_ = h;
        invalidateSize();
    }
}

// Invalidates the layout but not the size: invalidateSize() would mark the parent's layout invalid
// again from inside that very layout.
void Component::setLayoutSize(float w, float h) {
    if (sameSize(w, layoutWidth_) && sameSize(h, layoutHeight_)) {
        return;
    }
    layoutWidth_ = w;
    layoutHeight_ = h;
    invalidateLayout();
}

void Component::setScaleX(float s) {
    setScale(s, scaleY_);
}
void Component::setScaleY(float s) {
    setScale(scaleX_, s);
}

void Component::setScale(float sx, float sy) {
    if (sx == scaleX_ && sy == scaleY_) {
        return;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    invalidate();
}

void Component::setRotation(float degrees) {
    if (degrees == rotation_) {
        return;
    }
    rotation_ = degrees;
    invalidate();
}

void Component::setAlpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == alpha_) {
        return;
    }
    alpha_ = a;
    invalidate();
}

void Component::setVisible(bool v) {
    if (v == visible_) {
        return;
    }
    visible_ = v;
    // Hidden components stay in the layout unless taken out of it; only the drawing changes.
    invalidate();
    const char* type = v ? SHOW : HIDE;
    if (hasEventListener(type)) {
        Event notice(type);
        dispatchEvent(notice);
    }
}

void Component::setClipContent(bool clip) {
    if (clip == clipContent_) {
        return;
    }
    clipContent_ = clip;
    invalidate();
}

void Component::setIncludeInLayout(bool include) {
    if (include == includeInLayout_) {
        return;
    }
    includeInLayout_ = include;
    if (parent_) {
        parent_->invalidateSize();
        parent_->invalidateLayout();
    }
}

void Component::insertChild(const std::shared_ptr<Component>& child, std::size_t index) {
    if (!child || child.get() == this || child->contains(*this)) {
        return;
    }
    if (child->parent_ == this) {
        setChildIndex(*child, index);
        return;
    }
    if (child->parent_) {
        child->parent_->removeChild(*child);
    }
    // Clamped only after the child has left its old parent, because listeners of the removed
    // notice may have changed children_.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    childrenChanged();
    invalidateSize();
    invalidateLayout();
    // The child may bring invalid layout of its own: make sure validation reaches it.
    child->markDescendantInvalid();
    if (stage_) {
        child->setStageRecursive(stage_);
    }
}

std::shared_ptr<Component> Component::removeChild(Component& child) {
    long index = childIndex(child);
    if (index < 0) {
        return nullptr;
    }
    return removeChildAt(static_cast<std::size_t>(index));
}

std::shared_ptr<Component> Component::removeChildAt(std::size_t index) {
    if (index >= children_.size()) {
        return nullptr;
    }
    std::shared_ptr<Component> child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    detachChild(*child);
    childrenChanged();
    invalidateSize();
    invalidateLayout();
    return child;
}

void Component::removeAllChildren() {
    // The list is emptied before any child is detached, so listeners of the removed notice see no
    // half-cleared container, and the loop runs over a list they cannot reach.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) {
        detachChild(*child);
    }
    childrenChanged();
    invalidateSize();
    invalidateLayout();
}

// The layout size came from the old parent, so it is dropped and the child falls back to its
// explicit or measured size. parent_ is cleared first, so the child's removed notice finds it
// without a parent.
void Component::detachChild(Component& child) {
    child.parent_ = nullptr;
    child.layoutWidth_ = NAN;
    child.layoutHeight_ = NAN;
    if (child.stage_) {
        child.setStageRecursive(nullptr);
    }
}

long Component::childIndex(const Component& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void Component::setChildIndex(Component& child, std::size_t index) {
    long from = childIndex(child);
    if (from < 0) {
        return;
    }
    // index is the position in the finished list, hence the cap at size minus one. Moving A to 2
    // in A, B, C first leaves B, C and then gives B, C, A.
    index = std::min(index, children_.size() - 1);
    auto keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
    childrenChanged();
    invalidateLayout();
}

bool Component::contains(const Component& other) const {
    for (const Component* c = &other; c; c = c->parent_) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

void Component::setStageRecursive(Stage* stage) {
    if (stage_ == stage) {
        return;
    }
    Stage* old = stage_;
    if (old) {
        old->forget(*this);
    }
    stage_ = stage;
    for (auto& child : children_) {
        child->setStageRecursive(stage);
    }
    // Listeners may change the tree: keep this alive for the notice when it is shared.
    auto keep = weak_from_this().lock();
    Event notice(stage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
    if (hasEventListener(notice.type())) {
        dispatchEvent(notice);
    }
    if (stage) {
        stage->requestRedraw();
    } else if (old) {
        old->requestRedraw();
    }
}

// The rightmost factor applies first: scale, then rotation, then translation. With scale 2 at (10,
// 20) and no rotation, the local point (5, 5) lands at (20, 30).
Matrix Component::localMatrix() const {
    Matrix m = Matrix::translation(x_, y_);
    if (rotation_ != 0) {
        m = m * Matrix::rotation(rotation_);
    }
    if (scaleX_ != 1 || scaleY_ != 1) {
        m = m * Matrix::scaling(scaleX_, scaleY_);
    }
    return m;
}

Matrix Component::globalMatrix() const {
    Matrix m = localMatrix();
    for (const Component* p = parent_; p; p = p->parent_) {
        // The offset acts between the child's matrix and the parent's own. A child at y 80 under
        // an offset of y 50 appears at y 30 in the parent's space.
        if (p->contentOffset_.x != 0 || p->contentOffset_.y != 0) {
            m = Matrix::translation(-p->contentOffset_.x, -p->contentOffset_.y) * m;
        }
        m = p->localMatrix() * m;
    }
    return m;
}

void Component::setContentOffset(Point offset) {
    if (offset == contentOffset_) {
        return;
    }
    contentOffset_ = offset;
    invalidate();
}

bool Component::hitsPoint(Point p) const {
    if (!visible_) {
        return false;
    }
    bool inside = bounds().contains(p);
    if (clipContent_ && !inside) {
        return false;
    }
    if (hitsEmptyArea_ && inside) {
        return true;
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const Component& child = **it;
        // Adding contentOffset_ undoes the shift made in globalMatrix(): with an offset of y 50, a
        // touch at y 30 meets the child placed at y 80.
        if (child.hitsPoint(child.localMatrix().inverse().apply(p + contentOffset_))) {
            return true;
        }
    }
    return false;
}

Component* Component::hitTest(Point p) {
    if (!visible_) {
        return nullptr;
    }
    bool inside = bounds().contains(p);
    if (clipContent_ && !inside) {
        return nullptr;
    }
    // hitsPoint() looks only at shapes, so a touch on a visible child hits this component whatever
    // the child's input flags, and even outside these bounds unless the content is clipped.
    if (!mouseChildren_) {
        return mouseEnabled_ && hitsPoint(p) ? this : nullptr;
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Component& child = **it;
        if (auto* hit = child.hitTest(child.localMatrix().inverse().apply(p + contentOffset_))) {
            return hit;
        }
    }
    // mouseEnabled_ is tested only after the children have had their turn, so switching it off
    // still lets touches reach them.
    return mouseEnabled_ && hitsEmptyArea_ && inside ? this : nullptr;
}

void Component::invalidate() {
    if (stage_) {
        stage_->requestRedraw();
    }
}

void Component::invalidateDrawing() {
    drawingChangesAlone_ = true;
    if (!stage_) {
        return;
    }
    // Nothing shows of a hidden branch (a screen of another state); showing it again redraws.
    for (const Component* c = this; c; c = c->parent_) {
        if (!c->visible_ || c->alpha_ <= 0) {
            return;
        }
    }
    stage_->requestRedrawOf(*this, globalMatrix().apply(bounds()));
}

void Component::invalidateSize() {
    // A parent's measured size may follow this one: walk up until a parent whose size is fixed
    // on both axes, which only needs to lay its children out again.
    sizeValid_ = false;
    // The break comes after the marks, so a fixed parent is itself laid out again. For a label in
    // an auto-sized group inside a 480 by 800 panel, the layouts of group and panel become
    // invalid, but not that of the panel's parent.
    for (Component* c = this; c->parent_; c = c->parent_) {
        Component* p = c->parent_;
        p->layoutValid_ = false;
        p->sizeValid_ = false;
        if (p->hasExplicitWidth() && p->hasExplicitHeight()) {
            break;
        }
    }
    markDescendantInvalid();
    invalidate();
}

void Component::invalidateLayout() {
    layoutValid_ = false;
    markDescendantInvalid();
    invalidate();
}

// Stops at the first marked ancestor, taking the path above it as already marked or in the middle
// of being validated.
void Component::markDescendantInvalid() {
    for (Component* c = parent_; c && !c->descendantInvalid_; c = c->parent_) {
        c->descendantInvalid_ = true;
    }
}

void Component::validate() {
    // Laying out may resize children, and a child's new size may need this layout again: a few
    // rounds settle every layout the toolkit has.
    for (int round = 0; round < 4 && (!layoutValid_ || descendantInvalid_); ++round) {
        if (!layoutValid_) {
            // This flag and descendantInvalid_ are reset before the work they stand for, so an
            // invalidation raised by that work stays set and is picked up later in this round or
            // in the next.
            layoutValid_ = true;
            // Without this, each child that the layout places with move() would invalidate this
            // component's size and the layouts above it.
            layingOut_ = true;
            layoutChildren(width(), height());
            layingOut_ = false;
        }
        if (descendantInvalid_) {
            descendantInvalid_ = false;
            for (std::size_t i = 0; i < children_.size(); ++i) {
                Component& child = *children_[i];
                if (!child.layoutValid_ || child.descendantInvalid_) {
                    child.validate();
                }
            }
        }
    }
}

void Component::draw(Canvas&) {}

// Measures from the origin to the farthest right and bottom child edges, with scale but without
// rotation: a child at x 10, 100 wide at scale 1.5, gives 160. The result never goes below 0.
void Component::measure(float& width, float& height) {
    width = 0;
    height = 0;
    for (auto& child : children_) {
        if (!child->includeInLayout_) {
            continue;
        }
        width = std::max(width, child->x_ + child->width() * child->scaleX_);
        height = std::max(height, child->y_ + child->height() * child->scaleY_);
    }
}

void Component::layoutChildren(float width, float height) {
    for (auto& child : children_) {
        if (!child->includeInLayout_) {
            continue;
        }
        // 50 percent of a width of 480 gives 240. NaN clears any earlier share, so a child without
        // an explicit width goes back to its measured one.
        float w = std::isnan(child->percentWidth_) ? NAN : width * child->percentWidth_ / 100.0f;
        float h = std::isnan(child->percentHeight_) ? NAN : height * child->percentHeight_ / 100.0f;
        child->setLayoutSize(w, h);
    }
}

}  // namespace platform::ui
