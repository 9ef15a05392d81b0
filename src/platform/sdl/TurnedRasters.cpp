/*
 * Supplies small SVG pictures already turned, as cells of a texture that holds the 36 turns of one
 * picture at one size. turned() asks source() for the picture's large upright raster and its
 * halved copies, then finds or creates the texture for the size, and has makeTurn() fill a cell
 * the first time its angle is wanted. Later calls for the same picture, size and step cost only
 * lookups. The textures belong to their source, so clear() and destruction must come while the
 * renderer still exists.
 */
#include "platform/sdl/TurnedRasters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

namespace {
constexpr int CELLS_PER_ROW = 6;

// The premultiplied pixel at (x, y), transparent outside the level.
void addTexel(const std::vector<float>& pixels, int width, int height, int x, int y, float weight,
              float* out) {
    if (x < 0 || y < 0 || x >= width || y >= height || weight == 0) {
        return;
    }
    const float* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    for (int i = 0; i < 4; ++i) {
        out[i] += p[i] * weight;
    }
}
}  // namespace

// This body runs before the members go, so the texture is destroyed while the tag that its user
// data points at still exists.
TurnedRasters::Turns::~Turns() {
    if (texture) {
        SDL_DestroyTexture(texture);
    }
}

TurnedRasters::TurnedRasters(SDL_Renderer* renderer, ImageLibrary& images)
    : renderer_(renderer), images_(images) {}

TurnedRasters::~TurnedRasters() = default;

// Destroys the textures that turned() has handed out, and forgets the pictures noted as having no
// source, so those are tried again.
void TurnedRasters::clear() {
    sources_.clear();
}

bool TurnedRasters::hasSource(std::string_view id) const {
    const auto it = sources_.find(id);
    return it != sources_.end() && it->second;
}

bool TurnedRasters::prepare(std::string_view id) {
    return source(id) != nullptr;
}

TurnedRasters::Source* TurnedRasters::source(std::string_view id) {
    if (auto it = sources_.find(id); it != sources_.end()) {
        return it->second.get();
    }
    std::unique_ptr<Source> made;
    const ImageLibrary::Picture* pic = images_.picture(id);
    if (pic && pic->svg && pic->natural.width > 0 && pic->natural.height > 0) {
        // The longer side becomes SOURCE_SIDE: a 64 x 16 picture gets scale 2 and a 128 x 32
        // raster. The max with 1 keeps a very thin picture from rounding to no pixels.
        const double scale = SOURCE_SIDE / std::max(pic->natural.width, pic->natural.height);
        const int w = std::max(1, static_cast<int>(std::lround(pic->natural.width * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(pic->natural.height * scale)));
        SDL_Surface* raster = ImageLibrary::rasterise(*pic, w, h);
        ++sourcesMade_;
        SDL_Surface* argb =
            raster ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (raster) {
            SDL_FreeSurface(raster);
        } else {
            images_.markDamaged(id);
        }
        if (argb) {
            made = std::make_unique<Source>();
            Level top;
            top.width = argb->w;
            top.height = argb->h;
            top.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h * 4);
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    const Uint32 v = row[x];
                    const float a = static_cast<float>(v >> 24) / 255.0f;
                    float* p = &top.pixels[(static_cast<std::size_t>(y) * argb->w + x) * 4];
                    // Scaled by alpha, so that averaging ignores the colour of clear pixels:
                    // 0x80ff0000 gives red 128 and alpha 0.502.
                    p[0] = static_cast<float>((v >> 16) & 0xff) * a;
                    p[1] = static_cast<float>((v >> 8) & 0xff) * a;
                    p[2] = static_cast<float>(v & 0xff) * a;
                    p[3] = a;
                }
            }
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
            made->levels.push_back(std::move(top));
            // Halved while both sides allow, each pixel the mean of the four under it.
            while (made->levels.back().width >= 4 && made->levels.back().height >= 4) {
                // This reference points into the vector, so it must not be used after the
                // push_back below, which may move the levels. A 128 x 32 top yields 64 x 16, 32 x
                // 8, 16 x 4 and 8 x 2, where the height ends the loop.
                const Level& big = made->levels.back();
                Level small;
                small.width = big.width / 2;
                small.height = big.height / 2;
                small.pixels.assign(static_cast<std::size_t>(small.width) * small.height * 4, 0);
                for (int y = 0; y < small.height; ++y) {
                    for (int x = 0; x < small.width; ++x) {
                        float* out =
                            &small.pixels[(static_cast<std::size_t>(y) * small.width + x) * 4];
                        for (int dy = 0; dy < 2; ++dy) {
                            for (int dx = 0; dx < 2; ++dx) {
                                addTexel(big.pixels, big.width, big.height, 2 * x + dx, 2 * y + dy,
                                         0.25f, out);
                            }
                        }
                    }
                }
                made->levels.push_back(std::move(small));
            }
        }
    }
    Source* raw = made.get();
    // A null is stored too, so a missing or broken picture is not tried again at every draw.
    sources_.emplace(std::string(id), std::move(made));
    return raw;
}

void TurnedRasters::makeTurn(const Source& source, Turns& turns, int width, int height, int step) {
    // The smallest level still at least as large as the turn: two to one at most, and each
    // pixel the mean of four samples.
    const Level* level = &source.levels.front();
    // Levels run from large to small, so the last that fits wins: a 20 x 20 turn of a 128 x 128
    // source takes 32 x 32. If none fits, the largest stays.
    for (const Level& l : source.levels) {
        if (l.width >= width && l.height >= height) {
            level = &l;
        }
    }
    const int side = turns.cell;
    const double angle = step * ANGLE_STEP * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(angle));
    const float sn = static_cast<float>(std::sin(angle));
    const float toSourceX = static_cast<float>(level->width) / static_cast<float>(width);
    const float toSourceY = static_cast<float>(level->height) / static_cast<float>(height);
    const float half = static_cast<float>(side) / 2;
    scratch_.assign(static_cast<std::size_t>(side) * side, 0);
    for (int py = 0; py < side; ++py) {
        for (int px = 0; px < side; ++px) {
            float sum[4] = {0, 0, 0, 0};
            for (float oy : {0.25f, 0.75f}) {
                for (float ox : {0.25f, 0.75f}) {
                    const float qx = static_cast<float>(px) + ox - half;
                    const float qy = static_cast<float>(py) + oy - half;
                    // Back through the clockwise turn into the upright picture.
                    const float u = cs * qx + sn * qy + static_cast<float>(width) / 2;
                    // At step 9 (90 degrees) cs is 0 and sn is 1, so v is height / 2 - qx: a point
                    // right of the centre reads the picture's top, which has moved there
                    // clockwise.
                    const float v = -sn * qx + cs * qy + static_cast<float>(height) / 2;
                    // Pixel centres lie at half coordinates: a scaled position of 2.5 gives sx 2
                    // and fx 0, so pixel 2 alone.
                    const float sx = u * toSourceX - 0.5f;
                    const float sy = v * toSourceY - 0.5f;
                    // A plain cast would turn -0.3 into 0; floor gives x0 -1 and fx 0.7, so the
                    // picture's edge fades into the clear outside.
                    const int x0 = static_cast<int>(std::floor(sx));
                    const int y0 = static_cast<int>(std::floor(sy));
                    const float fx = sx - static_cast<float>(x0);
                    const float fy = sy - static_cast<float>(y0);
                    const float w4 = 0.25f;
                    addTexel(level->pixels, level->width, level->height, x0, y0,
                             (1 - fx) * (1 - fy) * w4, sum);
                    addTexel(level->pixels, level->width, level->height, x0 + 1, y0,
                             fx * (1 - fy) * w4, sum);
                    addTexel(level->pixels, level->width, level->height, x0, y0 + 1,
                             (1 - fx) * fy * w4, sum);
                    addTexel(level->pixels, level->width, level->height, x0 + 1, y0 + 1,
                             fx * fy * w4, sum);
                }
            }
            const float a = std::clamp(sum[3], 0.0f, 1.0f);
            std::uint32_t value = 0;
            // Colour is divided by alpha again because SDL_BLENDMODE_BLEND multiplies by it when
            // drawing. A clear pixel stays 0, which avoids dividing by zero.
            if (a > 0) {
                const auto channel = [a](float premultiplied) {
                    return static_cast<std::uint32_t>(std::clamp(premultiplied / a, 0.0f, 255.0f) +
                                                      0.5f);
                };
                value = static_cast<std::uint32_t>(a * 255.0f + 0.5f) << 24 |
                        channel(sum[0]) << 16 | channel(sum[1]) << 8 | channel(sum[2]);
            }
            scratch_[static_cast<std::size_t>(py) * side + px] = value;
        }
    }
    // Steps fill the texture row by row: with cells of 31 pixels, step 9 is column 3, row 1, at
    // (93, 31). turned() must compute the same rectangle.
    const SDL_Rect cell{(step % CELLS_PER_ROW) * side, (step / CELLS_PER_ROW) * side, side, side};
    SDL_UpdateTexture(turns.texture, &cell, scratch_.data(), side * 4);
}

std::optional<TurnedRasters::Turned> TurnedRasters::turned(std::string_view id, int width,
                                                           int height, float degrees) {
    // Checked before source(), so a refused size never starts the rasteriser. The lower bound also
    // keeps makeTurn() from dividing by zero.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        return std::nullopt;
    }
    Source* src = source(id);
    if (!src) {
        return std::nullopt;
    }
    const long rounded = std::lround(degrees / ANGLE_STEP);
    // The second remainder brings negative angles into range: -10 degrees rounds to -1 and becomes
    // 35, which is 350 degrees; 359 rounds to 36 and wraps to 0.
    const int step = static_cast<int>(((rounded % ANGLE_STEPS) + ANGLE_STEPS) % ANGLE_STEPS);
    const std::pair key{width, height};
    auto it = src->turns.find(key);
    if (it == src->turns.end()) {
        auto turns = std::make_unique<Turns>();
        // Room for the picture at any angle, and a pixel of its edge's softness all round.
        turns->cell = static_cast<int>(std::ceil(std::hypot(width, height))) + 2;
        // Rounded up, so a partly filled last row would still have room. A 20 x 20 picture has a
        // diagonal of 28.3, so a cell of 31 and a texture of 186 x 186.
        const int rows = (ANGLE_STEPS + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
        turns->texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              CELLS_PER_ROW * turns->cell, rows * turns->cell);
        if (!turns->texture) {
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(turns->texture, SDL_BLENDMODE_BLEND);
        // The tag lives in the heap object, so its address holds when the unique_ptr moves into
        // the map.
        turns->tag.attach(turns->texture);
        turns->made.assign(ANGLE_STEPS, false);
        it = src->turns.emplace(key, std::move(turns)).first;
    }
    Turns& turns = *it->second;
    // A new texture's content is undefined, so a cell is handed out only once it is made. Filling
    // one leaves the other cells and the serial unchanged.
    if (!turns.made[static_cast<std::size_t>(step)]) {
        makeTurn(*src, turns, width, height, step);
        turns.made[static_cast<std::size_t>(step)] = true;
    }
    return Turned{turns.texture, turns.tag.serial,
                  SDL_Rect{(step % CELLS_PER_ROW) * turns.cell, (step / CELLS_PER_ROW) * turns.cell,
                           turns.cell, turns.cell}};
}

}  // namespace platform::sdl
