/*
 * Feeds hand-built SDL events to an InputTranslator and checks two results: the Outcome that
 * translate() returns, and the events that come out of the stage the translator was built with.
 * The fixture's listeners append touches and activity changes to vectors in arrival order, while
 * key and wheel tests add their own listeners. Nothing is taken from a real SDL window or queue,
 * so each test decides the exact order of events. That order matters, because a press, a move and
 * a release are judged together. Tests that check positions set a Letterbox first, since it maps
 * window points or finger fractions to the 480 by 800 design space.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/InputTranslator.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TouchEvent.h"
#include "platform/ui/WheelEvent.h"

using namespace platform;
using platform::sdl::InputTranslator;
using platform::sdl::Letterbox;
using Outcome = InputTranslator::Outcome;

namespace {
// A stage covered by one component, recording the touches that reach it and the stage's
// activity changes.
class InputTranslatorTest : public ::testing::Test {
  protected:
    // GoogleTest builds a fresh fixture for each test, so both records start empty and no pressed
    // touch carries over from another test.
    InputTranslatorTest() : input(stage) {
        auto& pad = stage.content().add<ui::Component>();
        pad.setSize(480, 800);
        for (const char* type :
             {ui::TouchEvent::TOUCH_BEGIN, ui::TouchEvent::TOUCH_MOVE, ui::TouchEvent::TOUCH_END,
              ui::TouchEvent::TOUCH_ROLL_OUT, ui::TouchEvent::CLICK}) {
            connections.add(stage.addEventListener(type, [this](Event& e) {
                auto& t = static_cast<ui::TouchEvent&>(e);
                // The cast above holds because this lambda is registered only for touch event
                // types. The fields are copied out here, so the checks can run after the dispatch
                // has ended.
                touches.push_back({e.type(), t.touchId(), t.stageX(), t.stageY()});
            }));
        }
        for (const char* type : {ui::Stage::ACTIVATE, ui::Stage::DEACTIVATE}) {
            connections.add(
                stage.addEventListener(type, [this](Event& e) { activity.push_back(e.type()); }));
        }
    }

    struct Touch {
        // Held as a std::string, so the EXPECT_EQ checks against the event constants compare text
        // and not pointers.
        std::string type;
        int id;
        float x, y;
    };

    // SDL_Event is a union, so it is zeroed first and then only the member that matches the type
    // is filled in. x and y are window points. Passing SDL_TOUCH_MOUSEID as which marks the event
    // as one SDL made from a finger; the default 0 stands for an ordinary mouse.
    static SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // nx and ny are fractions of the window from 0 to 1, as SDL reports fingers, unlike the whole
    // window points of the mouse helpers.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        return e;
    }
    // A non-zero repeat marks a key press that comes from holding the key down. mod is the
    // modifier state carried by the event itself, so the real keyboard has no influence.
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    // The order of these members matters: input is constructed from stage, so stage must be
    // declared before it. Destruction runs in reverse, so connections goes before the stage it was
    // made on.
    ui::Stage stage;
    InputTranslator input;
    ConnectionSet connections;
    std::vector<Touch> touches;
    std::vector<std::string> activity;
};
}  // namespace

TEST_F(InputTranslatorTest, TheMouseIsTouchZeroAtItsDesignPositionThroughTheLetterbox) {
    // In each row the scale is the smaller of width/480 and height/800 in pixels, and the rest is
    // split into two equal bars. For 1000 by 800 the scale is 1 and each bar is (1000 - 480) / 2 =
    // 260, so mouse x 360 becomes 100. For the high DPI row, point 100 is pixel 200, and the scale
    // of 2 brings it back to 100.
    const struct {
        const char* name;
        int pixelW, pixelH, windowW, windowH;
        int mouseX, mouseY;  // window points
        float designX, designY;
    } cases[] = {
        {"design size", 480, 800, 480, 800, 100, 200, 100, 200},
        {"twice as large", 960, 1600, 960, 1600, 200, 400, 100, 200},
        {"wide window, bar on the left", 1000, 800, 1000, 800, 360, 200, 100, 200},
        {"tall window, bar on top", 480, 1000, 480, 1000, 100, 300, 100, 200},
        {"high DPI: points are half the pixels", 960, 1600, 480, 800, 100, 200, 100, 200},
        {"half size", 240, 400, 240, 400, 50, 100, 100, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so the touches of the previous row must go before indexes 0
        // to 3 are checked.
        touches.clear();
        input.setLetterbox(Letterbox(c.pixelW, c.pixelH, c.windowW, c.windowH));
        EXPECT_EQ(
            input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.mouseX, c.mouseY)),
            Outcome::NONE);
        // The move goes two points down, so its design y must be greater than that of the press at
        // any scale. The release returns to the starting point.
        input.translate(mouseMotion(c.mouseX, c.mouseY + 2));
        input.translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.mouseX, c.mouseY));
        // An ASSERT, because the lines below index up to touches[3] and must not run on a shorter
        // vector.
        ASSERT_GE(touches.size(), 4u);
        EXPECT_EQ(touches[0].type, ui::TouchEvent::TOUCH_BEGIN);
        EXPECT_EQ(touches[0].id, 0);
        EXPECT_FLOAT_EQ(touches[0].x, c.designX);
        EXPECT_FLOAT_EQ(touches[0].y, c.designY);
        EXPECT_EQ(touches[1].type, ui::TouchEvent::TOUCH_MOVE);
        EXPECT_GT(touches[1].y, c.designY);
        EXPECT_EQ(touches[2].type, ui::TouchEvent::TOUCH_END);
        EXPECT_FLOAT_EQ(touches[2].x, c.designX);
        EXPECT_EQ(touches[3].type, ui::TouchEvent::CLICK);
    }
}

TEST_F(InputTranslatorTest, FingersKeepTheirIdsAndFingerMadeMouseEventsAreDropped) {
    input.setLetterbox(Letterbox(1000, 800, 1000, 800));  // bars of 260 pixels on each side
    // Across, 0.5 * 1000 - 260 = 240; down, 0.25 * 800 = 200, as there is no bar at the top.
    input.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // The made-up mouse events are mixed in between the finger's own. If one got through, it would
    // add touches with id 0 and break both the count and the id check.
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 200, SDL_TOUCH_MOUSEID));
    input.translate(mouseMotion(510, 200, SDL_TOUCH_MOUSEID));
    input.translate(finger(SDL_FINGERMOTION, 7, 0.51f, 0.25f));
    input.translate(finger(SDL_FINGERUP, 7, 0.51f, 0.25f));
    input.translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 510, 200, SDL_TOUCH_MOUSEID));
    ASSERT_EQ(touches.size(), 4u);  // begin, move, end, click: all of finger 7
    for (const auto& t : touches) {
        EXPECT_EQ(t.id, 7);
    }
    EXPECT_FLOAT_EQ(touches[0].x, 240);
    EXPECT_FLOAT_EQ(touches[0].y, 200);
    // 0.51 * 1000 - 260 = 250, but 0.51 has no exact float value, so a small tolerance is allowed.
    EXPECT_NEAR(touches[2].x, 250, 1e-3);
}

TEST_F(InputTranslatorTest, ThePointerLeavingTheWindowRollsTouchZeroOutWithoutAClick) {
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
    input.translate(window(SDL_WINDOWEVENT_LEAVE));
    // The release lands exactly where the press was, which would normally make a click. Leaving
    // the window in between has to have ended the touch already.
    input.translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100));
    std::vector<std::string> types;
    for (const auto& t : touches) {
        types.push_back(t.type);
    }
    EXPECT_EQ(types[0], ui::TouchEvent::TOUCH_BEGIN);
    EXPECT_NE(std::find(types.begin(), types.end(), ui::TouchEvent::TOUCH_ROLL_OUT), types.end());
    EXPECT_EQ(std::find(types.begin(), types.end(), ui::TouchEvent::CLICK), types.end());
}

TEST_F(InputTranslatorTest, EscapeTheBackKeyAndTheMouseBackButtonAreBackWithTheHandledFlag) {
    std::vector<int> downs;
    // Captured by reference, so changing it later switches the same listener from handling keys to
    // ignoring them.
    bool handle = true;
    auto listener = stage.onKeyDown([&](ui::KeyboardEvent& e) {
        downs.push_back(e.keyCode());
        if (handle) {
            e.markHandled();
        }
    });
    EXPECT_EQ(input.translate(key(SDL_KEYDOWN, SDLK_ESCAPE)), Outcome::NONE);
    EXPECT_EQ(input.translate(key(SDL_KEYDOWN, SDLK_AC_BACK)), Outcome::NONE);
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5)),
              Outcome::NONE);
    EXPECT_EQ(downs, (std::vector<int>{ui::KeyCode::BACK, ui::KeyCode::BACK, ui::KeyCode::BACK}));
    EXPECT_TRUE(touches.empty());  // the back button is no touch

    // Held down, the key repeats; a repeat is not another BACK.
    EXPECT_EQ(input.translate(key(SDL_KEYDOWN, SDLK_ESCAPE, 1)), Outcome::NONE);
    EXPECT_EQ(downs.size(), 3u);

    // Nobody handles it: the platform's own BACK (closing) is up to the runtime.
    handle = false;
    // Same key as before, but now no listener marks it handled, and that alone changes the outcome
    // from NONE to BACK_UNHANDLED.
    EXPECT_EQ(input.translate(key(SDL_KEYDOWN, SDLK_ESCAPE)), Outcome::BACK_UNHANDLED);
    // Other keys are handed on, handled or not, and never close anything.
    EXPECT_EQ(input.translate(key(SDL_KEYDOWN, SDLK_a)), Outcome::NONE);
    EXPECT_EQ(input.translate(key(SDL_KEYDOWN, SDLK_RETURN)), Outcome::NONE);
    EXPECT_EQ(downs.back(), ui::KeyCode::ENTER);
    // The last two entries are 'a' and then ENTER, in the order sent. A letter key arrives as its
    // character code.
    EXPECT_EQ(downs[downs.size() - 2], 'a');
}

TEST_F(InputTranslatorTest, F11AndAltEnterToggleFullscreenAndReachNoListener) {
    std::vector<int> keys;
    auto downs = stage.onKeyDown([&](ui::KeyboardEvent& e) { keys.push_back(e.keyCode()); });
    // Releases are stored negated, so one vector shows both the order and the direction of the
    // keys.
    auto ups = stage.onKeyUp([&](ui::KeyboardEvent& e) { keys.push_back(-e.keyCode()); });
    struct Case {
        const char* name;
        SDL_Event event;
        Outcome outcome;
    };
    // The rows run in order on one translator, so each release or repeat follows the press it
    // belongs to. Only a first press toggles; if a held key did too, fullscreen would flip back
    // and forth.
    const Case cases[] = {
        {"F11", key(SDL_KEYDOWN, SDLK_F11), Outcome::TOGGLE_FULLSCREEN},
        {"F11 released", key(SDL_KEYUP, SDLK_F11), Outcome::NONE},
        {"F11 held", key(SDL_KEYDOWN, SDLK_F11, 1), Outcome::NONE},
        {"Alt+Enter", key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_LALT), Outcome::TOGGLE_FULLSCREEN},
        {"Enter released, Alt held", key(SDL_KEYUP, SDLK_RETURN, 0, KMOD_LALT), Outcome::NONE},
        {"right Alt+keypad Enter", key(SDL_KEYDOWN, SDLK_KP_ENTER, 0, KMOD_RALT | KMOD_NUM),
         Outcome::TOGGLE_FULLSCREEN},
        {"Alt+Enter held", key(SDL_KEYDOWN, SDLK_RETURN, 1, KMOD_LALT), Outcome::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(input.translate(c.event), c.outcome);
    }
    // Covers every row at once: the releases and repeats must be swallowed as well, or a listener
    // would see half a key stroke.
    EXPECT_TRUE(keys.empty());

    // Enter without Alt, or with another modifier, is the game's ENTER.
    EXPECT_EQ(input.translate(key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_NUM | KMOD_LSHIFT)),
              Outcome::NONE);
    EXPECT_EQ(input.translate(key(SDL_KEYUP, SDLK_RETURN)), Outcome::NONE);
    EXPECT_EQ(keys, (std::vector<int>{ui::KeyCode::ENTER, -ui::KeyCode::ENTER}));
}

TEST_F(InputTranslatorTest, TheWheelTurnsAtThePointerInNotchesDownTheContentPositive) {
    struct Turn {
        float x, y;  // design space
        float notchesX, notchesY;
    };
    std::vector<Turn> turns;
    connections.add(stage.addEventListener(ui::WheelEvent::WHEEL, [&](Event& e) {
        auto& w = static_cast<ui::WheelEvent&>(e);
        turns.push_back({w.stagePoint().x, w.stagePoint().y, w.notchesX(), w.notchesY()});
    }));
    input.setLetterbox(Letterbox(1000, 800, 1000, 800));  // bars of 260 pixels on each side
    const auto wheel = [](float preciseX, float preciseY, int mouseX, int mouseY,
                          Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        // The whole-number fields lose the fraction: -2.5 becomes -2. The expected 2.5 below
        // therefore passes only if the precise fields are used.
        e.wheel.x = static_cast<Sint32>(preciseX);
        e.wheel.y = static_cast<Sint32>(preciseY);
        e.wheel.preciseX = preciseX;
        e.wheel.preciseY = preciseY;
        e.wheel.direction = direction;
        e.wheel.mouseX = mouseX;
        e.wheel.mouseY = mouseY;
        return e;
    };
    // Away from the user is up the content: negative notches.
    EXPECT_EQ(input.translate(wheel(0, 1, 360, 200)), Outcome::NONE);
    input.translate(wheel(0, -2.5f, 500, 700));
    input.translate(wheel(1, 0, 260, 0));
    // Natural scrolling: SDL's amounts already follow the system's choice.
    input.translate(wheel(0, -1, 360, 200, SDL_MOUSEWHEEL_FLIPPED));
    // A wheel SDL made up from a touch is dropped.
    input.translate(wheel(0, 1, 360, 200, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID));
    // Five wheel events went in and the made-up one is missing. The count also keeps the loop
    // below within the four expected entries.
    ASSERT_EQ(turns.size(), 4u);
    // Across, the bar comes off: 360 - 260 = 100, 500 - 260 = 240 and 260 - 260 = 0. Vertical
    // amounts change sign, so 1 becomes -1 and -2.5 becomes 2.5, while the horizontal 1 stays 1.
    // The flipped event follows the same rule: -1 becomes 1.
    const Turn expected[] = {
        {100, 200, 0, -1}, {240, 700, 0, 2.5f}, {0, 0, 1, 0}, {100, 200, 0, 1}};
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(turns[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(turns[i].y, expected[i].y);
        EXPECT_FLOAT_EQ(turns[i].notchesX, expected[i].notchesX);
        EXPECT_FLOAT_EQ(turns[i].notchesY, expected[i].notchesY);
    }
    EXPECT_TRUE(touches.empty());  // a turn is no touch
}

TEST_F(InputTranslatorTest, MinimisedOrHiddenIsBackgroundAndFocusLossIsNot) {
    input.translate(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(activity.empty());
    input.translate(window(SDL_WINDOWEVENT_MINIMIZED));
    input.translate(window(SDL_WINDOWEVENT_HIDDEN));  // still in the background: no second one
    // One restore ends the background state, although both a minimise and a hide came before it,
    // so these are not counted as a pair each.
    EXPECT_EQ(input.translate(window(SDL_WINDOWEVENT_RESTORED)), Outcome::REDRAW);
    input.translate(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    input.translate(window(SDL_WINDOWEVENT_HIDDEN));
    input.translate(window(SDL_WINDOWEVENT_SHOWN));
    // The application-level events drive the same pair of stage events as the window ones.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    input.translate(background);
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    input.translate(foreground);
    // Three trips to the background, strictly alternating: minimised and restored, hidden and
    // shown, then the application pair. A focus change or the second hide would show up here as an
    // extra entry.
    EXPECT_EQ(activity, (std::vector<std::string>{"deactivate", "activate", "deactivate",
                                                  "activate", "deactivate", "activate"}));
}

TEST_F(InputTranslatorTest, TheCloseButtonQuitsAndResizingAsksForANewLetterbox) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input.translate(quit), Outcome::QUIT);
    // The event's size fields are zero here, so RESIZED follows from the kind of window event
    // alone.
    EXPECT_EQ(input.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED)), Outcome::RESIZED);
}
