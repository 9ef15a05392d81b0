#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

// One frame's drawing as a list of renderer calls, kept so that the next frame can tell which
// pixels changed. The canvas records every call of a frame here instead of drawing it; the list
// is then compared with the last frame's, call by call: a call that is new, gone, changed in
// any way (place, size, colour, picture, clip) or moved in the order of drawing marks the
// pixels it covers in either frame. Only those rectangles are drawn again, each cleared to
// black and then drawn with every call that touches it, cut to it; a pixel outside them is
// covered by the same calls in the same order as in the last frame, so it is left as it is.
//
// SDL's software renderer draws a scaled copy or a triangle cut by a clip rectangle slightly
// differently from the same call uncut, so a rectangle grows over every such call that reaches
// into it: those calls are drawn whole or not at all, and a partial frame gives the pixels of
// a whole one.
class DrawList {
  public:
    // At most this many rectangles a frame; more are merged into their neighbours.
    static constexpr std::size_t MAX_RECTS = 16;

    // Starts recording a frame.
    void begin();
    // The clip rectangle (pixels) of the calls that follow.
    void setClip(const SDL_Rect& clip);
    void fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    // `serial` tells textures apart for good (an address may be reused by a later texture).
    // Colour and alpha modulation are the texture's, set when the call is drawn. `src` is the
    // part of the texture copied (null: all of it).
    void copy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect* src, const SDL_FRect& dst,
              SDL_Color mod, SDL_BlendMode blend);
    void copy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect* src, const SDL_Rect& dst,
              SDL_Color mod, SDL_BlendMode blend);
    // Triangles, textured or not (texture null: the renderer's draw blend mode is `blend`).
    void geometry(SDL_Texture* texture, std::uint64_t serial, const SDL_Vertex* vertices,
                  int vertexCount, const int* indices, int indexCount, SDL_Color mod,
                  SDL_BlendMode blend);

    // Ends the frame: the rectangles to draw again, disjoint, inside `output`; all of it when
    // `whole` (nothing kept to draw over). The frame then becomes the one the next compares with.
    const std::vector<SDL_Rect>& finish(bool whole, const SDL_Rect& output);

    // The calls recorded so far.
    std::size_t size() const { return ops_.size(); }

    // Instead of a frame recorded whole: a few runs of the last frame's calls drawn again (a
    // component's own look), recorded after beginRedraw() at the end of the list.
    // finishRedraw() puts each run in the place of the calls it replaces, one for one, and
    // gives the rectangles that changed as finish() would; the frame is then the last one.
    // It returns false, and leaves the last frame as it was, when a run does not have as
    // many calls as the one it replaces.
    struct Redrawn {
        std::size_t first, last;  // the calls replaced
        std::size_t from, to;     // the calls recorded in their place
    };
    void beginRedraw();
    bool finishRedraw(const std::vector<Redrawn>& runs, const SDL_Rect& output);
    // Forgets what was recorded since beginRedraw().
    void cancelRedraw();
    // Draws the frame's calls into the rectangles finish() gave.
    void replay(SDL_Renderer* renderer) const;
    const std::vector<SDL_Rect>& damage() const { return damage_; }

  private:
    enum class Kind : std::uint8_t { FILL, COPY, GEOMETRY };
    struct Op {
        Kind kind;
        SDL_BlendMode blend;
        SDL_Color color;
        bool clipSafe;
        SDL_Texture* texture;
        std::uint64_t serial;
        bool hasSrc;
        SDL_Rect src;
        SDL_FRect dst;  // FILL, COPY
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
        SDL_Rect clip;
        SDL_Rect bounds;   // the pixels it may touch, inside its clip
        SDL_Rect covered;  // the pixels it surely draws over (FILL and COPY)
        std::uint64_t hash;
    };
    struct Summary {
        std::uint64_t hash;
        SDL_Rect bounds;
    };
    void push(Op& op);
    static bool covers(const Op& op, const SDL_Rect& area);
    void addDamage(const SDL_Rect& r);
    void mergeOverlaps();
    void limitCount();
    void growOverUnsafeCalls();
    // Marks the bounds of the calls not kept (kept_, previousKept_) in both frames, then grows
    // the rectangles over unsafe calls and cuts them to the output.
    void damageWhatChanged(const SDL_Rect& output);

    SDL_Rect clip_{0, 0, 0, 0};
    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Summary> previous_;
    // Where the calls, vertices and indices drawn again start (beginRedraw()).
    std::size_t redrawBase_ = 0;
    std::size_t vertexBase_ = 0;
    std::size_t indexBase_ = 0;
    // The vertices of the last frame recorded whole: runs drawn again add theirs at the end.
    std::size_t wholeVertices_ = 0;
    std::vector<SDL_Rect> damage_;
    // Work space of finish(), kept from frame to frame.
    std::vector<std::pair<std::uint64_t, int>> byHash_;
    std::vector<int> matched_;
    std::vector<int> tails_;
    std::vector<int> links_;
    std::vector<char> kept_;
    std::vector<char> previousKept_;
};

}  // namespace platform::sdl
