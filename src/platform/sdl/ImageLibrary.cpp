/*
 * Reads picture files by asset id, finds their natural size and decodes them on request. picture()
 * stores its result in pictures_, null for a picture that failed, and later calls answer from
 * there. rasterise() works from the bytes kept in a Picture, and markDamaged() turns an entry that
 * loaded into a failed one. Failed ids are also gathered in missing_.
 */
#include "platform/sdl/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "platform/sdl/PictureHeader.h"
#include "platform/sdl/SdlLog.h"

namespace platform::sdl {

namespace {
std::optional<std::string> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

SDL_Surface* ImageLibrary::rasterise(const Picture& picture, int width, int height) {
    // SDL reads these bytes in place without copying them, so the picture must stay alive until
    // the stream is closed. An empty file gives no stream and so no surface.
    SDL_RWops* rw =
        SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size()));
    if (!rw) {
        return nullptr;
    }
    SDL_Surface* surface =
        picture.svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

ImageLibrary::ImageLibrary(AssetLocator assets) : assets_(std::move(assets)) {}

const ImageLibrary::Picture* ImageLibrary::picture(std::string_view id) {
    // An entry may hold null: that id has failed before, and null is returned without another read
    // or log line.
    if (auto it = pictures_.find(id); it != pictures_.end()) {
        return it->second.get();
    }
    std::unique_ptr<Picture> pic;
    if (auto path = assets_.image(id)) {
        if (auto bytes = readFile(*path)) {
            pic = std::make_unique<Picture>();
            pic->svg = path->extension() == ".svg";
            pic->bytes = std::move(*bytes);
            pic->file = *path;
            const auto header =
                pic->svg ? PictureHeader::svgSize(pic->bytes) : PictureHeader::pngSize(pic->bytes);
            if (header) {
                pic->natural = {header->width, header->height};
            } else {
                // The header does not say: one decode at the document's own size tells.
                SDL_RWops* rw =
                    SDL_RWFromConstMem(pic->bytes.data(), static_cast<int>(pic->bytes.size()));
                // The 1 makes SDL_image close the stream itself, whether or not the decode works.
                SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
                if (s) {
                    pic->natural = {static_cast<double>(s->w), static_cast<double>(s->h)};
                    SDL_FreeSurface(s);
                } else {
                    SdlLog::problem("Picture " + path->string() +
                                    " cannot be decoded: " + IMG_GetError());
                    pic.reset();  // damaged: the same as missing
                }
            }
        } else {
            SdlLog::problem("Picture " + path->string() + " cannot be read");
        }
    } else if (!id.empty()) {  // an empty id is no picture at all
        SdlLog::problem("Picture " + std::string(id) + ": no such file in " +
                        assets_.root().string());
    }
    if (!pic) {
        missing_.emplace(id);
    }
    // The plain pointer is taken before the move empties pic. The Picture itself does not move, so
    // the pointer stays good as the map grows.
    const Picture* raw = pic.get();
    pictures_.emplace(std::string(id), std::move(pic));
    return raw;
}

void ImageLibrary::markDamaged(std::string_view id) {
    if (auto it = pictures_.find(id); it != pictures_.end() && it->second) {
        SdlLog::problem("Picture " + it->second->file.string() +
                        " cannot be decoded: " + IMG_GetError());
        // This frees the Picture, so pointers that picture() gave out for this id must not be used
        // afterwards. The entry stays in the map as null, which keeps picture() from reading the
        // file again and a second call from logging again.
        it->second.reset();
    }
    missing_.emplace(id);
}

int ImageLibrary::clipFrameCount(std::string_view id) {
    // The count is taken once per id, zero included; frames added to the folder later are not
    // noticed.
    if (auto it = clipFrames_.find(id); it != clipFrames_.end()) {
        return it->second;
    }
    const int n = static_cast<int>(assets_.clipFrames(id).size());
    clipFrames_.emplace(std::string(id), n);
    return n;
}

}  // namespace platform::sdl
