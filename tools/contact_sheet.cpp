// Renders every SVG picture and clip frame under assets/ into one PNG with its id beneath,
// through the same SDL_image rasteriser the game uses, so what the sheet shows is what the
// player sees.
//
//   contact_sheet [--only PREFIX] [--cell PIXELS] [--cols N] [--assets DIR] OUTPUT.png

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The defaults hold for whatever the command line leaves out. Only output has no usable default,
// and parse() refuses to go on without it.
struct Options {
    std::string assets = VELLODRIM_ASSET_DIR;
    std::string only;
    std::string output;
    // Side in pixels of the square each picture is fitted into; the label strip and the gap come
    // on top of it.
    int cell = 112;
    int cols = 12;
};

constexpr int LABEL_HEIGHT = 26;
constexpr int GAP = 6;

// Returns false for an unknown option, an option without its value, a second output name or no
// output name at all.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument and moves i past it. It runs only after the option's name
        // has matched, because && stops early. When nothing follows, the name falls through to the
        // last branch, since it starts with a dash.
        auto next = [&](std::string& v) {
            if (i + 1 >= argc)
                return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--only" && next(v)) {
            o.only = v;
        } else if (a == "--cell" && next(v)) {
            o.cell = std::max(32, std::stoi(v));
        } else if (a == "--cols" && next(v)) {
            o.cols = std::max(1, std::stoi(v));
        } else if (a == "--assets" && next(v)) {
            o.assets = v;
        } else if (!a.empty() && a[0] != '-' && o.output.empty()) {
            o.output = a;
        } else {
            return false;
        }
    }
    return !o.output.empty();
}

// Loads the picture twice: once to learn its natural proportions, then again at the fitted size,
// so the vectors are drawn at that size and no pixels are stretched. Returns null on failure;
// otherwise the caller frees the surface.
SDL_Surface* rasterise(const fs::path& file, int box) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw)
        return nullptr;
    // The 1 makes the loader close the stream, so the second pass has to open the file again.
    SDL_Surface* natural = IMG_Load_RW(rw, 1);
    if (!natural)
        return nullptr;
    // The smaller ratio makes both sides fit: 224x112 in a box of 112 gives 0.5 and so 112x56.
    // Small pictures are enlarged in the same way.
    double scale = std::min(double(box) / natural->w, double(box) / natural->h);
    // A very thin picture could be cut down to 0 here, so each side keeps at least one pixel.
    int w = std::max(1, int(natural->w * scale));
    int h = std::max(1, int(natural->h * scale));
    SDL_FreeSurface(natural);
    rw = SDL_RWFromFile(file.string().c_str(), "rb");
    return rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
}

// Draws the text centred in a width of w. Without a font it does nothing, so the sheet can still
// be made without labels.
void drawLabel(TTF_Font* font, SDL_Surface* sheet, const std::string& text, int x, int y, int w) {
    if (!font)
        return;
    std::string shown = text;
    int tw = 0;
    int th = 0;
    // Keep the end of a long id: its last part tells frames and variants apart.
    while (shown.size() > 4 && TTF_SizeUTF8(font, shown.c_str(), &tw, &th) == 0 && tw > w) {
        // Each pass trades three characters for two dots and so shortens the text by one: "abcdef"
        // becomes "..def", then "..ef". At four characters the loop stops, whatever the width.
        shown = ".." + shown.substr(3);
    }
    SDL_Surface* label = TTF_RenderUTF8_Blended(font, shown.c_str(), SDL_Color{230, 220, 200, 255});
    if (!label)
        return;
    SDL_Rect at{x + (w - label->w) / 2, y, label->w, label->h};
    SDL_BlitSurface(label, nullptr, sheet, &at);
    SDL_FreeSurface(label);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: contact_sheet [--only PREFIX] [--cell PIXELS] [--cols N] "
                     "[--assets DIR] OUTPUT.png\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(o.assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg")
            continue;
        std::string id = fs::relative(entry.path(), o.assets).replace_extension().generic_string();
        // Finds the prefix at position 0 only. An empty prefix matches every id, so without --only
        // all pictures are taken.
        if (id.rfind(o.only, 0) == 0)
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the sheet's layout the same from run
    // to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no pictures under %s\n", o.assets.c_str());
        return 1;
    }
    // No SDL subsystem is started: everything is drawn on surfaces in memory and no window is
    // opened.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(VELLODRIM_FONT_TEXT, 10);

    // Fewer pictures than columns narrow the sheet: 5 files with 12 columns make it 5 wide.
    int cols = std::min<int>(o.cols, int(files.size()));
    // Rounds up, so a part-filled last row still counts: 25 files in 12 columns give 36 / 12 = 3
    // rows.
    int rows = int((files.size() + cols - 1) / cols);
    int pitchX = o.cell + GAP;
    int pitchY = o.cell + LABEL_HEIGHT + GAP;
    // Each pitch includes one gap, and the extra GAP closes the far edge. At the defaults, 12
    // columns take 12 * 118 + 6 = 1422 pixels.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * pitchX + GAP, rows * pitchY + GAP,
                                                        32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 34, 30, 40));
    int failed = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        int x = GAP + int(i % cols) * pitchX;
        int y = GAP + int(i / cols) * pitchY;
        // A checker shows which parts of a picture are transparent.
        for (int cy = 0; cy < o.cell; cy += 8) {
            for (int cx = 0; cx < o.cell; cx += 8) {
                bool dark = ((cx + cy) / 8) % 2 == 0;
                // Clips the last squares to the cell: with a cell of 100 the one at 96 is only 4
                // wide.
                SDL_Rect r{x + cx, y + cy, std::min(8, o.cell - cx), std::min(8, o.cell - cy)};
                SDL_FillRect(sheet, &r,
                             dark ? SDL_MapRGB(sheet->format, 70, 66, 78)
                                  : SDL_MapRGB(sheet->format, 86, 82, 94));
            }
        }
        std::string id = fs::relative(files[i], o.assets).replace_extension().generic_string();
        SDL_Surface* picture = rasterise(files[i], o.cell);
        if (picture) {
            SDL_Rect at{x + (o.cell - picture->w) / 2, y + (o.cell - picture->h) / 2, picture->w,
                        picture->h};
            // Blending by alpha lets the checker show through the transparent parts.
            SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(picture, nullptr, sheet, &at);
            SDL_FreeSurface(picture);
        } else {
            std::fprintf(stderr, "cannot load %s: %s\n", id.c_str(), IMG_GetError());
            // A picture that fails to load leaves its checker and label on the sheet and the loop
            // goes on; the count only decides the exit status.
            ++failed;
        }
        drawLabel(font, sheet, id, x, y + o.cell + 2, o.cell);
    }
    int saved = IMG_SavePNG(sheet, o.output.c_str());
    SDL_FreeSurface(sheet);
    if (font)
        TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    if (saved != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", o.output.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("%zu pictures on %s\n", files.size(), o.output.c_str());
    // The sheet has been written by now even if some pictures failed, but a status of 1 lets a
    // calling script notice.
    return failed == 0 ? 0 : 1;
}
