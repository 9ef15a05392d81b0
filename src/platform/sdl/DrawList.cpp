/*
 * Records a frame's drawing calls, finds the rectangles that differ from the last frame and
 * replays the calls that touch them. A frame runs begin(), setClip(), the drawing calls, finish(),
 * then replay(). Each call is clipped and hashed on entry; finish() compares the hashes with
 * previous_, puts the differences in damage_ and stores new summaries. For a partial update,
 * beginRedraw() marks the ends of the lists, replacement calls are recorded behind the marks, and
 * finishRedraw() moves them into place or cancelRedraw() drops them.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::sdl {

namespace {
bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    // Clamping at 0 turns disjoint rectangles into an empty one instead of one with a negative
    // size.
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool intersects(const SDL_Rect& a, const SDL_Rect& b) {
    // The far edges are exclusive, so rectangles that only touch, such as x 0 to 10 and x 10 to
    // 20, do not intersect.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The bounding box of both, which may hold pixels that lie in neither. An empty rectangle would
// still stretch it, which is why addDamage() turns those away.
SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{left, top, right - left, bottom - top};
}

long long area(const SDL_Rect& r) {
    // Widened before multiplying, so a large rectangle does not overflow int.
    return static_cast<long long>(r.w) * r.h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The pixels SDL's software renderer covers for a rectangle given in floats: each of x, y,
// width and height cut to a whole number.
SDL_Rect softwarePixelsOf(const SDL_FRect& r) {
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                    static_cast<int>(r.h)};
}

// An accelerated renderer covers the pixels whose centres lie inside the rectangle instead, so
// with fractional edges the two may differ by a pixel. What a call may touch is every pixel
// either covers...
SDL_Rect reachOf(const SDL_FRect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    return SDL_Rect{left, top, static_cast<int>(std::ceil(r.x + r.w)) - left,
                    static_cast<int>(std::ceil(r.y + r.h)) - top};
}

// ...and what it surely replaces, the pixels both cover.
SDL_Rect surelyCoveredBy(const SDL_FRect& r) {
    // Example: x 1.6 and width 2.6 reach to 4.2. The software renderer covers pixels 1 and 2, an
    // accelerated one 2 and 3, so only pixel 2 is sure, while reachOf() gives 1 to 4.
    const int left = static_cast<int>(std::ceil(r.x));
    const int top = static_cast<int>(std::ceil(r.y));
    const SDL_Rect inside{left, top, static_cast<int>(std::floor(r.x + r.w)) - left,
                          static_cast<int>(std::floor(r.y + r.h)) - top};
    // A sliver that holds no whole pixel makes inside negative in size; the intersection turns
    // that into an empty rectangle.
    return intersection(inside, softwarePixelsOf(r));
}

// Folds values into 64 bits, where the order of adding matters. Equal hashes are taken for equal
// calls with no comparison of fields behind them, so whatever changes the look of a call has to be
// added in push().
class Hash {
  public:
    void add(std::uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ULL + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdULL;
        h_ ^= h_ >> 33;
    }
    void add(float f) {
        std::uint32_t bits = 0;
        // The bits are hashed, not the value: 0.0 and -0.0 count as different, which costs at most
        // a needless redraw.
        std::memcpy(&bits, &f, sizeof bits);
        add(static_cast<std::uint64_t>(bits));
    }
    void add(int i) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(i))); }
    void add(const SDL_Rect& r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0x84222325cbf29ce4ULL;
};

// Colour fills bits 0 to 31 and the blend mode the bits from 32 up, so two different pairs never
// share a word.
std::uint64_t colourWord(SDL_Color c, SDL_BlendMode blend) {
    return static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 8 |
           static_cast<std::uint64_t>(c.b) << 16 | static_cast<std::uint64_t>(c.a) << 24 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(blend)) << 32;
}

// Tells whether a copy involves no scaling. Without a source rectangle the whole texture is
// measured; a failed query answers false, the cautious side, since it only makes the redrawn area
// larger.
bool copiedOneToOne(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& pixels) {
    if (src) {
        return src->w == pixels.w && src->h == pixels.h;
    }
    int w = 0;
    int h = 0;
    return SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == pixels.w &&
           h == pixels.h;
}
}  // namespace

// Keeps previous_, which finish() still has to compare with. The clip starts empty, so a call made
// before setClip() is dropped by push().
void DrawList::begin() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    clip_ = SDL_Rect{0, 0, 0, 0};
}

void DrawList::setClip(const SDL_Rect& clip) {
    clip_ = clip;
}

// Completes a call and appends it. For geometry the vertices and indices must already be in the
// shared arrays, because the hash reads them through the call's offsets.
void DrawList::push(Op& op) {
    op.clip = clip_;
    op.bounds = intersection(op.bounds, clip_);
    op.covered = intersection(op.covered, clip_);
    if (isEmpty(op.bounds)) {
        return;  // draws nothing
    }
    Hash h;
    h.add(static_cast<std::uint64_t>(op.kind));
    h.add(colourWord(op.color, op.blend));
    // The texture pointer itself is not hashed, so a changed texture is noticed only through its
    // serial.
    h.add(op.serial);
    h.add(op.clip);
    h.add(op.src);
    switch (op.kind) {
        case Kind::FILL:
        case Kind::COPY:
            h.add(op.dst.x);
            h.add(op.dst.y);
            h.add(op.dst.w);
            h.add(op.dst.h);
            break;
        case Kind::GEOMETRY:
            // The offsets into the shared arrays stay out of the hash, so geometry that merely
            // moved within them still matches the last frame.
            for (int i = 0; i < op.vertexCount; ++i) {
                const SDL_Vertex& v = vertices_[static_cast<std::size_t>(op.firstVertex + i)];
                h.add(v.position.x);
                h.add(v.position.y);
                h.add(v.tex_coord.x);
                h.add(v.tex_coord.y);
                h.add(colourWord(v.color, SDL_BLENDMODE_NONE));
            }
            for (int i = 0; i < op.indexCount; ++i) {
                h.add(indices_[static_cast<std::size_t>(op.firstIndex + i)]);
            }
            break;
    }
    op.hash = h.value();
    ops_.push_back(op);
}

void DrawList::fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Op op{};
    op.kind = Kind::FILL;
    op.blend = blend;
    op.color = color;
    op.clipSafe = true;
    op.dst = rect;
    op.bounds = reachOf(rect);
    op.covered = surelyCoveredBy(rect);
    push(op);
}

void DrawList::copy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect* src,
                    const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
    Op op{};
    op.kind = Kind::COPY;
    op.blend = blend;
    op.color = mod;
    op.texture = texture;
    op.serial = serial;
    op.hasSrc = src != nullptr;
    op.src = src ? *src : SDL_Rect{};
    op.dst = dst;
    op.bounds = reachOf(dst);
    op.covered = surelyCoveredBy(dst);
    // A scaled copy is not marked clip safe, so growOverUnsafeCalls() has it redrawn whole instead
    // of in part.
    op.clipSafe = copiedOneToOne(texture, src, softwarePixelsOf(dst));
    push(op);
}

void DrawList::copy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect* src,
                    const SDL_Rect& dst, SDL_Color mod, SDL_BlendMode blend) {
    // SDL copies to whole pixels as to the same rectangle in floats.
    copy(texture, serial, src,
         SDL_FRect{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                   static_cast<float>(dst.h)},
         mod, blend);
}

void DrawList::geometry(SDL_Texture* texture, std::uint64_t serial, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount, SDL_Color mod,
                        SDL_BlendMode blend) {
    // Without this, an empty call would leave the extremes below at their starting values and the
    // bounds meaningless.
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    Op op{};
    op.kind = Kind::GEOMETRY;
    op.blend = blend;
    op.color = mod;
    op.texture = texture;
    op.serial = serial;
    // Offsets instead of pointers, since the vectors may move their storage as they grow.
    op.firstVertex = static_cast<int>(vertices_.size());
    op.vertexCount = vertexCount;
    op.firstIndex = static_cast<int>(indices_.size());
    op.indexCount = indexCount;
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    // lowest(), because min() of a float is the smallest positive value and would hide negative
    // coordinates.
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_FPoint& p = vertices[i].position;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // A pixel more all round: where a triangle's edge falls inside a pixel is SDL's to decide.
    const int left = static_cast<int>(std::floor(minX)) - 1;
    const int top = static_cast<int>(std::floor(minY)) - 1;
    // For x from 2.3 to 5.2 the left edge is 1 and the right edge 7, so pixels 1 to 6.
    op.bounds = SDL_Rect{left, top, static_cast<int>(std::ceil(maxX)) + 1 - left,
                         static_cast<int>(std::ceil(maxY)) + 1 - top};
    op.clipSafe = false;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    push(op);
}

// Adds one rectangle while keeping two rules: no two rectangles in damage_ overlap, and there are
// at most MAX_RECTS of them. The first rule means replay() paints no pixel for two rectangles.
void DrawList::addDamage(const SDL_Rect& r) {
    if (isEmpty(r)) {
        return;
    }
    damage_.push_back(r);
    mergeOverlaps();
    limitCount();
}

void DrawList::mergeOverlaps() {
    // The last rectangle swallows every one it overlaps, and so on while it grows.
    SDL_Rect last = damage_.back();
    damage_.pop_back();
    for (std::size_t i = 0; i < damage_.size();) {
        if (intersects(damage_[i], last)) {
            last = united(last, damage_[i]);
            damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach ones already passed, so the search starts again.
            i = 0;
        } else {
            ++i;
        }
    }
    damage_.push_back(last);
}

void DrawList::limitCount() {
    if (damage_.size() <= MAX_RECTS) {
        return;
    }
    // The newest goes into the rectangle it grows least.
    const SDL_Rect added = damage_.back();
    damage_.pop_back();
    std::size_t best = 0;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < damage_.size(); ++i) {
        // Growth is the area added to the existing rectangle: 10 by 10 at x 0 joined with 10 by 10
        // at x 20 becomes 30 by 10, a growth of 200.
        const long long growth = area(united(damage_[i], added)) - area(damage_[i]);
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    const SDL_Rect merged = united(damage_[best], added);
    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(best));
    // Put at the back because mergeOverlaps() works on the last rectangle; the enlarged one may
    // now overlap others.
    damage_.push_back(merged);
    mergeOverlaps();
}

// A call that is not clip safe is redrawn whole or not at all, so a rectangle that cuts into one
// is stretched to hold its bounds. That may make it cut into further calls, so passes repeat until
// one changes nothing. The loop ends because rectangles only grow, and never beyond the box around
// the damage and all the calls.
void DrawList::growOverUnsafeCalls() {
    bool grew = true;
    while (grew) {
        grew = false;
        for (const Op& op : ops_) {
            if (op.clipSafe) {
                continue;
            }
            for (std::size_t i = 0; i < damage_.size(); ++i) {
                if (intersects(damage_[i], op.bounds) && !contains(damage_[i], op.bounds)) {
                    const SDL_Rect grown = united(damage_[i], op.bounds);
                    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
                    damage_.push_back(grown);
                    mergeOverlaps();
                    grew = true;
                    // The merge has rearranged damage_, so the index means nothing any more; the
                    // next pass checks this call against the rest.
                    break;
                }
            }
        }
    }
}

// The result refers to damage_ itself, which the next finish() or successful finishRedraw()
// rewrites.
const std::vector<SDL_Rect>& DrawList::finish(bool whole, const SDL_Rect& output) {
    damage_.clear();
    if (whole) {
        damage_.push_back(output);
    } else {
        // Each call is matched with an equal call of the last frame not yet taken, in order.
        byHash_.clear();
        for (std::size_t j = 0; j < previous_.size(); ++j) {
            byHash_.emplace_back(previous_[j].hash, static_cast<int>(j));
        }
        std::sort(byHash_.begin(), byHash_.end());
        matched_.assign(ops_.size(), -1);
        for (std::size_t i = 0; i < ops_.size(); ++i) {
            // An index of -1 sorts before every real one, so this lands on the first entry with
            // the hash. Entries are taken from the front of their group and become -1, which keeps
            // the list sorted for later searches. If the last frame held equal calls at 0 and 2,
            // the first such call now takes 0 and the second 2.
            auto it = std::lower_bound(byHash_.begin(), byHash_.end(),
                                       std::pair<std::uint64_t, int>{ops_[i].hash, -1});
            while (it != byHash_.end() && it->first == ops_[i].hash && it->second < 0) {
                ++it;
            }
            if (it != byHash_.end() && it->first == ops_[i].hash) {
                matched_[i] = it->second;
                it->second = -1;
            }
        }
        // Of the matched calls, the longest run that keeps the last frame's order stays; the
        // others changed their place among the calls over or under them.
        tails_.clear();
        links_.assign(ops_.size(), -1);
        // Finds the longest rising run in matched_. tails_[n] is the call that ends a run of n + 1
        // calls with the smallest last-frame index so far, and links_ names the call before it.
        // For matched_ of 2, 0, 1 the tails end as calls 1 and 2, so those two stay and call 0
        // counts as moved.
        for (std::size_t i = 0; i < ops_.size(); ++i) {
            const int v = matched_[i];
            if (v < 0) {
                continue;
            }
            auto at =
                std::lower_bound(tails_.begin(), tails_.end(), v, [this](int tail, int value) {
                    return matched_[static_cast<std::size_t>(tail)] < value;
                });
            links_[i] = at == tails_.begin() ? -1 : *(at - 1);
            if (at == tails_.end()) {
                tails_.push_back(static_cast<int>(i));
            } else {
                *at = static_cast<int>(i);
            }
        }
        kept_.assign(ops_.size(), 0);
        previousKept_.assign(previous_.size(), 0);
        // Walks back from the end of the longest run and marks each pair in both frames.
        for (int i = tails_.empty() ? -1 : tails_.back(); i >= 0;
             i = links_[static_cast<std::size_t>(i)]) {
            kept_[static_cast<std::size_t>(i)] = 1;
            previousKept_[static_cast<std::size_t>(matched_[static_cast<std::size_t>(i)])] = 1;
        }
        damageWhatChanged(output);
    }
    // Replaced only now, since damageWhatChanged() needs the old bounds.
    previous_.clear();
    for (const Op& op : ops_) {
        previous_.push_back(Summary{op.hash, op.bounds});
    }
    // The vertex count of a full frame is the measure finishRedraw() uses to judge how many stale
    // ones have piled up.
    wholeVertices_ = vertices_.size();
    return damage_;
}

// Adds the bounds of every call without a kept partner, from both frames: a moved picture needs
// its new place drawn and its old place restored. Expects kept_ and previousKept_ to be filled for
// ops_ and previous_.
void DrawList::damageWhatChanged(const SDL_Rect& output) {
    // The calls drawn now, then the last frame's, in order.
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (!kept_[i]) {
            addDamage(intersection(ops_[i].bounds, output));
        }
    }
    for (std::size_t j = 0; j < previous_.size(); ++j) {
        if (!previousKept_[j]) {
            addDamage(intersection(previous_[j].bounds, output));
        }
    }
    if (damage_.empty()) {
        return;
    }
    growOverUnsafeCalls();
    // Call bounds are not limited to the output, so growing over them may have passed its edge.
    for (SDL_Rect& r : damage_) {
        r = intersection(r, output);
    }
}

// Remembers where the lists end, so that calls recorded from here on can be told from the frame's
// own and cut off again.
void DrawList::beginRedraw() {
    redrawBase_ = ops_.size();
    vertexBase_ = vertices_.size();
    indexBase_ = indices_.size();
}

void DrawList::cancelRedraw() {
    ops_.resize(redrawBase_);
    vertices_.resize(vertexBase_);
    indices_.resize(indexBase_);
}

// Puts calls recorded since beginRedraw() in place of old ones. A run with first 3, last 5, from
// 10 and to 12 sets calls 10 and 11 against 3 and 4. If a run's lengths differ, as when push()
// dropped an empty call, or the vertices have grown too many, it drops the added calls, leaves
// damage_ alone and returns false.
bool DrawList::finishRedraw(const std::vector<Redrawn>& runs, const SDL_Rect& output) {
    // Turned pictures drawn again leave their old vertices behind: start afresh now and then.
    bool fits = vertices_.size() <= 2 * wholeVertices_ + 4096 && previous_.size() == redrawBase_;
    for (const Redrawn& run : runs) {
        fits = fits && run.last <= redrawBase_ && run.to - run.from == run.last - run.first;
    }
    if (!fits) {
        cancelRedraw();
        return false;
    }
    damage_.clear();
    kept_.assign(redrawBase_, 1);
    for (const Redrawn& run : runs) {
        for (std::size_t k = 0; k < run.last - run.first; ++k) {
            const std::size_t i = run.first + k;
            const Op& now = ops_[run.from + k];
            // With an equal hash the old call stays and adds no damage.
            if (now.hash != previous_[i].hash) {
                kept_[i] = 0;
                ops_[i] = now;
            }
        }
    }
    // Only ops_ is cut back: geometry moved into place still points at vertices and indices behind
    // the marks.
    ops_.resize(redrawBase_);
    // Each call replaced one in its place: the same calls are kept in both frames.
    previousKept_ = kept_;
    // Runs before the summaries below are updated, so the old bounds are damaged as well as the
    // new.
    damageWhatChanged(output);
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (!kept_[i]) {
            previous_[i] = Summary{ops_[i].hash, ops_[i].bounds};
        }
    }
    return true;
}

bool DrawList::covers(const Op& op, const SDL_Rect& area) {
    // Every pixel of the area replaced, whatever lay under it.
    return op.kind != Kind::GEOMETRY && op.blend == SDL_BLENDMODE_NONE && op.color.a == 255 &&
           contains(op.covered, area);
}

// Redraws each damaged rectangle from the recorded calls. The textures these point to must still
// exist, as only their pointers were stored.
void DrawList::replay(SDL_Renderer* renderer) const {
    for (const SDL_Rect& area : damage_) {
        // As a whole frame starts: black, then every call in order; but what an opaque call
        // covers wholly (a background) need not be drawn under it.
        std::size_t first = ops_.size();
        // Searches backwards for the topmost call that covers the area. If call 2 of 5 does, the
        // loop stops at 3 and the step back below starts drawing at 2; reaching 0 means no call
        // covers it.
        while (first > 0 && !covers(ops_[first - 1], area)) {
            --first;
        }
        SDL_RenderSetClipRect(renderer, &area);
        if (first == 0) {
            // Without blending, the black replaces what the last frame left here.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &area);
        } else {
            --first;
        }
        // The clip the renderer holds now, tracked so that it is set again only when it changes.
        SDL_Rect current = area;
        for (std::size_t k = first; k < ops_.size(); ++k) {
            const Op& op = ops_[k];
            if (!intersects(op.bounds, area)) {
                continue;
            }
            // Never empty here, because a call's bounds lie within its clip and were just found to
            // meet the area.
            const SDL_Rect clip = intersection(op.clip, area);
            if (!sameRect(clip, current)) {
                SDL_RenderSetClipRect(renderer, &clip);
                current = clip;
            }
            const SDL_Color& c = op.color;
            switch (op.kind) {
                case Kind::FILL:
                    SDL_SetRenderDrawBlendMode(renderer, op.blend);
                    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                    SDL_RenderFillRectF(renderer, &op.dst);
                    break;
                case Kind::COPY:
                    // Modulation and blend mode belong to the texture, which other calls may share
                    // with other values, so they are set before each draw.
                    SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(op.texture, c.a);
                    SDL_SetTextureBlendMode(op.texture, op.blend);
                    SDL_RenderCopyF(renderer, op.texture, op.hasSrc ? &op.src : nullptr, &op.dst);
                    break;
                case Kind::GEOMETRY:
                    if (op.texture) {
                        SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
                        SDL_SetTextureAlphaMod(op.texture, c.a);
                        SDL_SetTextureBlendMode(op.texture, op.blend);
                    } else {
                        // Without a texture SDL takes the blend mode from the renderer and the
                        // colours from the vertices; op.color is not used.
                        SDL_SetRenderDrawBlendMode(renderer, op.blend);
                    }
                    SDL_RenderGeometry(renderer, op.texture, vertices_.data() + op.firstVertex,
                                       op.vertexCount, indices_.data() + op.firstIndex,
                                       op.indexCount);
                    break;
            }
        }
    }
    // A null rectangle turns clipping off, so later drawing is not cut to the last area.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace platform::sdl
