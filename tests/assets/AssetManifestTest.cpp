// The asset manifest is the one list of what the game may draw or play: every file it names
// must exist and load, every file under assets/ must be named by it, and every id the game
// relies on must be there.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/entity/MainLibrary.h"
#include "model/entity/rpg/Action.h"

namespace {

namespace fs = std::filesystem;

// Fixed when the tests are compiled. The file names in the manifest are relative to it.
const fs::path ASSETS = VELLODRIM_ASSET_DIR;

// One item of the manifest. The frame count matters for clips and is 0 where the manifest gives
// none; setting is used for fonts, whose path comes from the build and not from files.
struct Entry {
    std::string id;
    std::string kind;
    std::vector<std::string> files;
    int frames = 0;
    std::string setting;
};

// A file that cannot be opened gives an empty vector, just as an empty file does, so a caller
// cannot tell the two apart.
std::vector<char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins four bytes, lowest first, whatever the byte order of the machine. A plain char may be
// signed, so each byte passes through uint8_t; otherwise 0xAC would spread its sign over the
// higher bits. The bytes 0x44, 0xAC, 0, 0 give 0xAC44, which is 44100. The caller must make sure
// that four bytes are there.
uint32_t le32(const char* p) {
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
           uint32_t(uint8_t(p[3])) << 24;
}

uint16_t le16(const char* p) {
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}

// Empty when the bytes are a 16-bit PCM mono WAV with sound in it; otherwise what is wrong.
std::string checkWav(const std::vector<char>& b) {
    // The tag, the size and the second tag take 12 bytes. The length is tested first, so the reads
    // that follow stay inside the vector.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return "no RIFF/WAVE header";
    }
    // The RIFF size leaves out its own eight bytes of tag and size, so a file of 48 bytes must say
    // 40.
    if (le32(b.data() + 4) + 8 != b.size())
        return "RIFF size does not match the file";
    bool haveFormat = false;
    // Walks from chunk to chunk, each one a four-byte tag, a four-byte size and a body. Fewer than
    // eight bytes left over cannot hold another head and end the walk.
    for (size_t at = 12; at + 8 <= b.size();) {
        const char* chunk = b.data() + at;
        uint32_t size = le32(chunk + 4);
        // Tested before the body is read. Together with the least fmt size of 16 it keeps the
        // reads up to chunk + 23 inside the file.
        if (at + 8 + size > b.size())
            return "chunk runs past the end";
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16)
                return "short fmt chunk";
            // Counted from the start of the chunk, the format code is at 8, the channel count at
            // 10 and the bits per sample at 22. A format code of 1 is plain PCM.
            if (le16(chunk + 8) != 1 || le16(chunk + 10) != 1 || le16(chunk + 22) != 16) {
                return "not 16-bit PCM mono";
            }
            if (le32(chunk + 12) < 8000)
                return "sample rate too low";
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return "data before fmt";
            // A sample takes two bytes, so an odd size would end in half a sample.
            if (size == 0 || size % 2 != 0)
                return "empty or odd data";
            // The first good data chunk settles the matter; chunks after it are not looked at.
            return "";
        }
        // Chunks begin at even offsets, so a body of odd size is followed by one byte of padding:
        // a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return "no data chunk";
}

// The manifest is read once for the whole suite. The tests share its entries and must only read
// them, or one test would change what the next one sees.
class AssetManifestTest : public ::testing::Test {
  protected:
    // An entry without id, kind or files makes at() throw and so fails the set-up, while frames
    // and setting may be left out. If the manifest cannot be opened, the assertion returns early
    // and the list stays empty.
    static void SetUpTestSuite() {
        std::ifstream in(ASSETS / "manifest.json");
        ASSERT_TRUE(in) << "assets/manifest.json is missing";
        nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& item : doc.at("assets")) {
            Entry e;
            e.id = item.at("id").get<std::string>();
            e.kind = item.at("kind").get<std::string>();
            e.files = item.at("files").get<std::vector<std::string>>();
            e.frames = item.value("frames", 0);
            e.setting = item.value("setting", "");
            entries().push_back(e);
        }
    }

    // The list is built on first use and lives to the end of the program, so set-up and tests work
    // on the same one.
    static std::vector<Entry>& entries() {
        static std::vector<Entry> all;
        return all;
    }

    // Gives the first entry with this id, or null. The pointer leads into entries() and stays good
    // because nothing is added after the set-up; adding later could move the entries.
    static const Entry* find(const std::string& id) {
        for (const auto& e : entries()) {
            if (e.id == id)
                return &e;
        }
        return nullptr;
    }
};

TEST_F(AssetManifestTest, IdsAreUniqueAndKindsMatchTheirFiles) {
    std::set<std::string> seen;
    const std::set<std::string> kinds{"picture", "clip", "sound", "music", "font"};
    for (const auto& e : entries()) {
        EXPECT_TRUE(seen.insert(e.id).second) << "twice in the manifest: " << e.id;
        EXPECT_TRUE(kinds.count(e.kind)) << e.id << " has the unknown kind " << e.kind;
        if (e.kind == "picture") {
            // An assertion and not an expectation, because files[0] is read next.
            ASSERT_EQ(e.files.size(), 1u) << e.id;
            EXPECT_TRUE(e.files[0] == e.id + ".svg" || e.files[0] == e.id + ".png") << e.id;
        } else if (e.kind == "sound" || e.kind == "music") {
            ASSERT_EQ(e.files.size(), 1u) << e.id;
            EXPECT_EQ(e.files[0], e.id + ".wav");
        } else if (e.kind == "clip") {
            // Frames are numbered from 00 without a gap, so a clip's frame count is its length.
            ASSERT_GT(e.frames, 0) << e.id;
            // The two counts must agree before the loop below uses the frame count to index the
            // files.
            ASSERT_EQ(int(e.files.size()), e.frames) << e.id;
            for (int i = 0; i < e.frames; ++i) {
                char name[16];
                // Frame 7 of clips/health must be clips/health/07.svg. The order in the manifest
                // is checked along with the names, since entry i is compared with number i.
                std::snprintf(name, sizeof name, "/%02d.svg", i);
                EXPECT_EQ(e.files[i], e.id + name);
            }
        }
    }
}

TEST_F(AssetManifestTest, EveryPictureAndFrameLoads) {
    int loaded = 0;
    for (const auto& e : entries()) {
        if (e.kind != "picture" && e.kind != "clip")
            continue;
        for (const auto& file : e.files) {
            std::vector<char> bytes = readFile(ASSETS / file);
            ASSERT_FALSE(bytes.empty()) << "missing or empty: " << file;
            // SDL reads straight from the vector and makes no copy, so the bytes must stay alive
            // until the picture is loaded.
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
            // The 1 hands the stream over to SDL_image, which closes it whether or not the load
            // succeeds. The surface is left for the test to free.
            SDL_Surface* surface = IMG_Load_RW(rw, 1);
            ASSERT_NE(surface, nullptr) << file << ": " << IMG_GetError();
            EXPECT_GT(surface->w, 0);
            EXPECT_GT(surface->h, 0);
            SDL_FreeSurface(surface);
            ++loaded;
        }
    }
    // With no picture or clip in the manifest the loops would check nothing and the test would
    // pass, so at least one load is asked for.
    EXPECT_GT(loaded, 0);
}

// nanosvg drops what it does not know without a word, so a picture using it would be drawn
// with parts missing; and it reads bounding-box gradient coordinates only as percentages, so a
// gradient written with fractions collapses into its last colour.
std::string unsupportedSvg(const std::string& text) {
    // This is a search in the plain text, not in a parsed tree. The opening bracket keeps a mere
    // word such as text in an id from matching, but a longer tag with the same beginning, such as
    // <textPath, is caught as well.
    for (const char* tag : {"<text", "<use", "<filter", "<mask", "<clipPath", "<pattern", "<image",
                            "<style", "<symbol", "<foreignObject"}) {
        if (text.find(tag) != std::string::npos)
            return std::string("uses ") + tag;
    }
    // The leading space ties the match to the start of an attribute, so data-style= does not
    // count.
    if (text.find(" style=") != std::string::npos)
        return "uses a style attribute";
    // Matches the opening tag up to its first closing bracket, over line breaks too. Both patterns
    // are static because building a regex is slow and this runs for each SVG file.
    static const std::regex gradient("<(linear|radial)Gradient[^>]*>");
    // The backslash before the last quote keeps the bracket and quote together from ending the raw
    // string too early; to the regex it is still a plain quote.
    static const std::regex coordinate(R"(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="([^"]*)\")");
    for (std::sregex_iterator g(text.begin(), text.end(), gradient), end; g != end; ++g) {
        // The inner iterator points into the string it searches, so the tag is kept in a named
        // copy that outlives the loop. A temporary would be gone after the first step.
        std::string head = g->str();
        // Such a gradient gives its coordinates as lengths in the drawing, so plain numbers are
        // right there, like the cx of 240 in the sample below.
        if (head.find("userSpaceOnUse") != std::string::npos)
            continue;
        // Zero is the same as a fraction and as a percentage and passes either way. In the
        // fractions sample below, x1 and y1 are 0 and pass, and the 1 in x2 is what gets the
        // gradient refused.
        for (std::sregex_iterator c(head.begin(), head.end(), coordinate); c != end; ++c) {
            std::string value = (*c)[2];
            if (value != "0" && value.back() != '%')
                return "bounding-box gradient " + head;
        }
    }
    return "";
}

TEST_F(AssetManifestTest, PicturesKeepToWhatTheRasteriserDraws) {
    // The check is first tried on samples with known faults. If it never found any, each picture
    // in the manifest would pass it unnoticed.
    const std::pair<const char*, const char*> faults[] = {
        {"text", "<svg><text x=\"1\">a</text></svg>"},
        {"use", "<svg><use href=\"#a\"/></svg>"},
        {"fractions", "<svg><linearGradient id=\"a\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></svg>"},
        {"css", "<svg><rect style=\"fill:red\"/></svg>"}};
    for (const auto& [what, text] : faults)
        EXPECT_NE(unsupportedSvg(text), "") << what;
    EXPECT_EQ(unsupportedSvg("<svg><linearGradient id=\"a\" x1=\"0%\" x2=\"100%\"/>"
                             "<radialGradient id=\"b\" cx=\"240\" r=\"9\" "
                             "gradientUnits=\"userSpaceOnUse\"/></svg>"),
              "");

    for (const auto& e : entries()) {
        for (const auto& file : e.files) {
            // The length goes first: for a name shorter than four characters, size() - 4 would
            // wrap round to a huge number and substr() would throw.
            if (file.size() < 4 || file.substr(file.size() - 4) != ".svg")
                continue;
            std::vector<char> bytes = readFile(ASSETS / file);
            EXPECT_EQ(unsupportedSvg(std::string(bytes.begin(), bytes.end())), "") << file;
        }
    }
}

TEST_F(AssetManifestTest, FramesOfAClipShareOneSize) {
    for (const auto& e : entries()) {
        if (e.kind != "clip")
            continue;
        // Below zero means that no frame has been read yet. The first frame sets the size, and the
        // later ones are held to it.
        int w = -1;
        int h = -1;
        for (const auto& file : e.files) {
            SDL_RWops* rw = SDL_RWFromFile((ASSETS / file).string().c_str(), "rb");
            ASSERT_NE(rw, nullptr) << file;
            SDL_Surface* frame = IMG_Load_RW(rw, 1);
            ASSERT_NE(frame, nullptr) << file;
            if (w < 0) {
                w = frame->w;
                h = frame->h;
            }
            EXPECT_EQ(frame->w, w) << file;
            EXPECT_EQ(frame->h, h) << file;
            SDL_FreeSurface(frame);
        }
    }
}

TEST_F(AssetManifestTest, EverySoundIsPcmWav) {
    for (const auto& e : entries()) {
        if (e.kind != "sound" && e.kind != "music")
            continue;
        std::vector<char> bytes = readFile(ASSETS / e.files[0]);
        // A missing file reads as no bytes at all, so it is reported here as having no RIFF/WAVE
        // header.
        EXPECT_EQ(checkWav(bytes), "") << e.files[0];
    }
}

TEST_F(AssetManifestTest, WavCheckRefusesBrokenFiles) {
    // A valid 16-bit mono file of two samples, then the faults the check must catch.
    std::vector<char> good = {'R',  'I',  'F', 'F', 40,   0,          0, 0, 'W', 'A', 'V', 'E',
                              'f',  'm',  't', ' ', 16,   0,          0, 0, 1,   0,   1,   0,
                              0x22, 0x56, 0,   0,   0x44, (char)0xAC, 0, 0, 2,   0,   16,  0,
                              'd',  'a',  't', 'a', 4,    0,          0, 0, 1,   0,   2,   0};
    // The untouched bytes must pass, or the broken copies below could be refused for a reason
    // other than their own fault. They are 48 bytes long: the header takes 12, the fmt chunk 24,
    // and the data chunk 8 for its head and 4 for two samples.
    ASSERT_EQ(checkWav(good), "");
    struct Case {
        const char* what;
        size_t at;
        char value;
    };
    // Each fault overwrites one byte. A 41 at offset 4 claims a file of 49 bytes where there are
    // 48, and a 9 at offset 40 makes the data chunk end at 36 + 8 + 9 = 53. The fmt chunk begins
    // at 12, so its format code, channel count and bits per sample are at 20, 22 and 34.
    const Case faults[] = {{"not RIFF", 0, 'X'},  {"RIFF size", 4, 41},
                           {"stereo", 22, 2},     {"8-bit", 34, 8},
                           {"compressed", 20, 3}, {"data runs past the end", 40, 9}};
    for (const auto& f : faults) {
        std::vector<char> bad = good;
        bad[f.at] = f.value;
        EXPECT_NE(checkWav(bad), "") << f.what;
    }
    // The first 36 bytes end right after the fmt chunk. The RIFF size still tells of 48 bytes, so
    // the copy is refused there, before the walk could miss the data chunk.
    EXPECT_NE(checkWav(std::vector<char>(good.begin(), good.begin() + 36)), "") << "cut short";
}

TEST_F(AssetManifestTest, EveryFileUnderAssetsIsNamed) {
    std::set<std::string> named;
    for (const auto& e : entries())
        named.insert(e.files.begin(), e.files.end());
    for (const auto& f : fs::recursive_directory_iterator(ASSETS)) {
        if (!f.is_regular_file())
            continue;
        // The generic form has forward slashes on each platform, as the names in the manifest do.
        std::string rel = fs::relative(f.path(), ASSETS).generic_string();
        // The manifest does not name itself, and whatever lies under locale/ is left out of it as
        // well.
        if (rel == "manifest.json" || rel.rfind("locale/", 0) == 0)
            continue;
        EXPECT_TRUE(named.count(rel)) << "not in the manifest: " << rel;
    }
}

TEST_F(AssetManifestTest, FontsAreInstalled) {
    // The manifest names a font by its setting, not by a path; this table leads from that name to
    // the path given by the build.
    const std::map<std::string, std::string> fonts{
        {"VELLODRIM_FONT_DISPLAY", VELLODRIM_FONT_DISPLAY},
        {"VELLODRIM_FONT_TEXT", VELLODRIM_FONT_TEXT}};
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    int seen = 0;
    for (const auto& e : entries()) {
        if (e.kind != "font")
            continue;
        ASSERT_TRUE(fonts.count(e.setting)) << e.id << " names no known font setting";
        const std::string& file = fonts.at(e.setting);
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        ++seen;
        // Both languages' letters, capitals and small ones.
        TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
        ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
        const struct {
            const char* letter;
            Uint32 code;
        } letters[] = {{"W", U'W'}, {"g", U'g'}, {"Ж", U'Ж'}, {"я", U'я'}, {"Ё", U'Ё'}};
        // A font without Cyrillic opens just as well, so the letters are asked for one by one. Ё
        // is tried as well as Ж and я because it lies outside the unbroken run from А to я in
        // Unicode.
        for (const auto& l : letters) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, l.code)) << e.id << " lacks " << l.letter;
        }
        // Fonts have to be closed before TTF_Quit(), which follows the loop.
        TTF_CloseFont(font);
    }
    TTF_Quit();
    // Both fonts must be listed; a manifest without any would leave the loop with nothing to
    // check.
    EXPECT_EQ(seen, 2);
}

TEST_F(AssetManifestTest, TheGameIdsArePresentWithTheirKinds) {
    std::vector<std::pair<std::string, std::string>> wanted;
    char name[64];
    // Monster numbers are padded to two digits, from monster_01 to monster_30, while the
    // backgrounds and items below have plain numbers such as background_1.
    for (int i = 1; i <= 30; ++i) {
        std::snprintf(name, sizeof name, "images/monsters/monster_%02d", i);
        wanted.push_back({name, "picture"});
    }
    for (int i = 1; i <= 9; ++i) {
        wanted.push_back({"images/backgrounds/background_" + std::to_string(i), "picture"});
    }
    // Each family brings five item pictures and one action icon, 30 ids in all.
    for (const char* family : {"damage", "armor", "health", "magic", "archer"}) {
        for (int i = 1; i <= 5; ++i) {
            wanted.push_back(
                {std::string("images/items/") + family + "_" + std::to_string(i), "picture"});
        }
        wanted.push_back({std::string("images/icons/action_") + family, "picture"});
    }
    for (const char* type : {"warrior", "mage", "archer"}) {
        for (const char* sex : {"man", "woman"}) {
            wanted.push_back({std::string("images/personages/") + type + "_" + sex, "picture"});
        }
    }
    for (const char* clip :
         {"damage", "damage_armor", "archer", "archer_armor", "magic", "health", "armor"}) {
        wanted.push_back({std::string("clips/") + clip, "clip"});
        wanted.push_back({std::string("sounds/") + clip, "sound"});
    }
    for (const char* sound : {"error_click", "reveal", "burn_line", "combo"}) {
        wanted.push_back({std::string("sounds/") + sound, "sound"});
    }
    wanted.push_back({"music/menu", "music"});
    wanted.push_back({"music/battle", "music"});
    wanted.push_back({"images/ui/help_arrow", "clip"});
    for (const auto& [id, kind] : wanted) {
        const Entry* e = find(id);
        ASSERT_NE(e, nullptr) << "missing from the manifest: " << id;
        EXPECT_EQ(e->kind, kind) << id;
    }
    // A star may be a still picture or a clip, so these ids are checked apart from the list above,
    // which asks for one exact kind.
    for (const char* star :
         {"clips/star_green", "clips/star_red", "clips/star_blue", "clips/star_gold"}) {
        const Entry* e = find(star);
        ASSERT_NE(e, nullptr) << "missing from the manifest: " << star;
        EXPECT_TRUE(e->kind == "picture" || e->kind == "clip") << star;
    }
}

// The built-in data is read as the game reads it, so a level, monster or item kind that names a
// picture, clip or sound the manifest does not have is caught here, whatever the id looks like.
TEST_F(AssetManifestTest, EveryAssetTheBuiltInDataNamesIsThere) {
    using vellodrim::Action;
    const vellodrim::MainLibrary library;
    std::vector<std::pair<std::string, std::string>> named;  // asset id, where it is named
    // An empty id is reported at once and then left out, so that it is not reported a second time
    // as lacking in the manifest.
    auto add = [&](const std::string& id, const std::string& where) {
        EXPECT_FALSE(id.empty()) << where << " names no asset";
        if (!id.empty())
            named.push_back({id, where});
    };
    for (int n = 1; n <= 9; ++n) {
        add(library.background(n)->bitmapData()->assetId(), "background " + std::to_string(n));
    }
    for (const auto& kind : *library.items()) {
        const auto where = "item kind " + std::to_string(kind->itemId());
        add(kind->itemImage()->assetId(), where);
        const auto& action = *kind->action();
        // For an action that adds money only the item's own picture is checked; its pictogram,
        // clip and sound are passed over.
        if (action.actionType() == Action::ACTION_ADD_MONEY)
            continue;
        add(action.pictogram().assetId(), where + " pictogram");
        // Both answers are asked for, because an action can have another clip and sound on armour,
        // like clips/damage_armor beside clips/damage.
        for (bool onArmour : {false, true}) {
            add(action.effect(onArmour), where + " clip");
            add(action.soundEffect(onArmour), where + " sound");
        }
    }
    // The place in the list, counted from 1, is there only to tell the monsters apart in a failure
    // message.
    int number = 1;
    for (const auto& monster : *library.monsters()) {
        add(monster->unitImage()->assetId(), "monster " + std::to_string(number++));
    }
    for (const auto& hero : *library.personageForCreateChoseType()) {
        add(hero->unitImage()->assetId(), "template " + std::to_string(hero->idPersonage()));
    }
    for (const auto& [id, where] : named) {
        const Entry* e = find(id);
        // An expectation lets the loop go on, so one run reports all the missing ids together with
        // the places that name them.
        EXPECT_NE(e, nullptr) << where << " names " << id << ", which the manifest lacks";
    }
}

TEST_F(AssetManifestTest, MusicLoopsAreLongEnough) {
    for (const char* id : {"music/menu.wav", "music/battle.wav"}) {
        std::vector<char> bytes = readFile(ASSETS / id);
        // This has to come first: the walk below takes the chunk sizes and the sample rate as they
        // stand and refuses nothing itself.
        ASSERT_EQ(checkWav(bytes), "") << id;
        uint32_t rate = 0;
        uint32_t data = 0;
        for (size_t at = 12; at + 8 <= bytes.size();) {
            const char* chunk = bytes.data() + at;
            uint32_t size = le32(chunk + 4);
            if (std::memcmp(chunk, "fmt ", 4) == 0)
                rate = le32(chunk + 12);
            if (std::memcmp(chunk, "data", 4) == 0)
                data = size;
            // The same step as in checkWav(), padding byte included; without it the walk would
            // lose its place after a chunk of odd size.
            at += 8 + size + (size & 1);
        }
        // The rate stays 0 if no fmt chunk was met, and it is a divisor in the next check.
        ASSERT_GT(rate, 0u) << id;
        // Mono 16-bit sound takes two bytes a sample, so bytes / 2 / rate gives seconds. At 44100
        // samples a second the 30 seconds need 30 * 44100 * 2 = 2646000 bytes.
        EXPECT_GE(double(data) / 2.0 / rate, 30.0) << id;
    }
}

}  // namespace
