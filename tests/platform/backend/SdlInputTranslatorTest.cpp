/*
 * Feeds hand-made SDL events to the input translator and checks the input events it posts and the
 * pointer warps it asks for, without a window or a display. Small builders make the events, Feed
 * passes them on one by one and then flushes, and the callbacks collect the results in two
 * vectors. The flush belongs to each batch, because a key press may be held back until it is known
 * whether text follows. The translator keeps its state between batches within a test.
 */
#include "platform/backend/sdl/SdlInputTranslator.h"
#include "platform/user/VirtualKeys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace win;
using Kind = zf::user::InputEvent::Kind;
using zf::user::InputEvent;

// The one id the translator can find an origin for; the tests use 99 as a window that is not ours.
constexpr uint32_t kOurWindow = 7;
// Not at zero, so a forgotten conversion shows: window point (10, 20) is (110, 70) on the desktop.
constexpr POINT kOurOrigin{100, 50};

// For character keys the symbol is the Unicode value the layout gives, such as 0xE4 for "ä", while
// the scancode names the place on a US keyboard.
SDL_Event Key(uint32_t type, SDL_Keycode symbol, SDL_Scancode scancode, uint16_t modifiers = KMOD_NONE)
{
    SDL_Event e{};
    e.type = type;
    e.key.windowID = kOurWindow;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = symbol;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = modifiers;
    return e;
}

SDL_Event Text(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = kOurWindow;
    // The event is zeroed and the last byte is left alone, so the text stays terminated even if it
    // had to be cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event Motion(uint32_t window, int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Button(uint32_t type, uint8_t button, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = kOurWindow;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Whole steps and precise value come from one number. The cast cuts towards zero, so 0.4 gives 0
// whole steps and only preciseY carries the fraction.
SDL_Event Wheel(uint32_t window, float notches, int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // The callbacks stand in for the desktop: the first gives a window's origin or nothing for a
    // foreign id, the others record what they get.
    SdlInputTranslatorTest()
        : translator_({[](uint32_t id) -> std::optional<POINT> {
                           if (id == kOurWindow)
                               return kOurOrigin;
                           return std::nullopt;
                       },
                       [this](const InputEvent& e) { posted_.push_back(e); },
                       [this](POINT pt) { warps_.push_back(pt); }})
    {
    }

    // The events as one batch, as SDL hands them over.
    void Feed(std::initializer_list<SDL_Event> events)
    {
        for (const SDL_Event& e : events)
            translator_.Translate(e);
        // Without this, a press at the end of a batch could still be waiting for its text and be
        // missing from posted_.
        translator_.Flush();
    }

    static void ExpectKey(const InputEvent& e, Kind kind, UINT vk)
    {
        EXPECT_EQ(e.kind, kind);
        EXPECT_EQ(e.vk, vk);
    }

    // Declared before the vectors and so constructed before them; the callbacks can be used only
    // once the whole fixture is built.
    zf::sdl::InputTranslator translator_;
    std::vector<InputEvent> posted_;
    std::vector<POINT> warps_;
};

TEST_F(SdlInputTranslatorTest, AKeyAndItsTextAreOneStrokeInWindows1252)
{
    Feed({Key(SDL_KEYDOWN, 0xE4, SDL_SCANCODE_APOSTROPHE), Text("\xC3\xA4"),
          Key(SDL_KEYUP, 0xE4, SDL_SCANCODE_APOSTROPHE)});
    // Three events in, two out: the text is joined to the press and makes no event of its own.
    ASSERT_EQ(posted_.size(), 2u);
    ExpectKey(posted_[0], Kind::KeyDown, VK_OEM_7);
    EXPECT_TRUE(posted_[0].hasText);
    EXPECT_EQ(posted_[0].text, "\xE4");
    ExpectKey(posted_[1], Kind::KeyUp, VK_OEM_7);
}

TEST_F(SdlInputTranslatorTest, ADeadKeyTypesNothingAndTheComposedLetterComesWithTheNextKey)
{
    // ^ then a: the input method gives "â" with the second key only.
    Feed({Key(SDL_KEYDOWN, SDLK_CARET, SDL_SCANCODE_GRAVE), Key(SDL_KEYUP, SDLK_CARET, SDL_SCANCODE_GRAVE),
          Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A), Text("\xC3\xA2")});
    ASSERT_EQ(posted_.size(), 3u);
    ExpectKey(posted_[0], Kind::KeyDown, VK_OEM_5);
    // Having text that is empty is an answer: this key types nothing. Without hasText the
    // character would be left to the window manager.
    EXPECT_TRUE(posted_[0].hasText);
    EXPECT_EQ(posted_[0].text, "");
    ExpectKey(posted_[1], Kind::KeyUp, VK_OEM_5);
    ExpectKey(posted_[2], Kind::KeyDown, 'A');
    EXPECT_EQ(posted_[2].text, "\xE2");
}

TEST_F(SdlInputTranslatorTest, TextWithoutAKeyIsCharactersAlone)
{
    Feed({Text("\xC3\xA4"), Text("\xE2\x82\xAC"), Text("\xE4\xB8\xAD")});
    // Texts without a key are not joined with each other.
    ASSERT_EQ(posted_.size(), 3u);
    for (const InputEvent& e : posted_)
        EXPECT_EQ(e.kind, Kind::Char);
    EXPECT_EQ(posted_[0].text, "\xE4");
    // E2 82 AC in UTF-8 is one byte, 80, in Windows-1252.
    EXPECT_EQ(posted_[1].text, "\x80"); // the euro sign
    EXPECT_EQ(posted_[2].text, "?");    // not in the code page
}

TEST_F(SdlInputTranslatorTest, ShortcutsLeaveTheirCharactersToTheWindowManager)
{
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        UINT vk;
        // False leaves the character to the window manager. True means that text holds all the key
        // types, even if that is nothing.
        bool hasText;
        const char* text;
    };
    // Text that comes with Ctrl+C is dropped, but with Alt+ö it is kept. Return and Tab have no
    // text of their own. Keypad 4 without Num Lock is an arrow that waited for text in vain, hence
    // true with an empty string.
    const Case cases[] = {
        {"Ctrl+C", {Key(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL)}, 'C', false, ""},
        {"Ctrl+C with text", {Key(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL), Text("c")}, 'C', false, ""},
        {"Alt+F", {Key(SDL_KEYDOWN, SDLK_f, SDL_SCANCODE_F, KMOD_LALT)}, 'F', false, ""},
        {"Alt+ö with text", {Key(SDL_KEYDOWN, 0xF6, SDL_SCANCODE_SEMICOLON, KMOD_LALT), Text("\xC3\xB6")}, VK_OEM_3,
         true, "\xF6"},
        {"Return", {Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN)}, VK_RETURN, false, ""},
        {"Tab", {Key(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB)}, VK_TAB, false, ""},
        {"F4", {Key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT)}, VK_F4, false, ""},
        {"keypad 4 without Num Lock", {Key(SDL_KEYDOWN, SDLK_KP_4, SDL_SCANCODE_KP_4)}, VK_LEFT, true, ""},
    };
    for (const Case& c : cases) {
        // One translator serves all cases, so the results of the case before have to go first.
        posted_.clear();
        for (const SDL_Event& e : c.events)
            translator_.Translate(e);
        translator_.Flush();
        // A single event also shows that the text was not posted as a separate character.
        ASSERT_EQ(posted_.size(), 1u) << c.what;
        ExpectKey(posted_[0], Kind::KeyDown, c.vk);
        EXPECT_EQ(posted_[0].hasText, c.hasText) << c.what;
        EXPECT_EQ(posted_[0].text, c.text) << c.what;
    }
}

TEST_F(SdlInputTranslatorTest, AltGrIsCtrlAltAndTypesItsCharacter)
{
    Feed({Key(SDL_KEYDOWN, SDLK_MODE, SDL_SCANCODE_RALT), Key(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_MODE),
          Text("@"), Key(SDL_KEYUP, SDLK_q, SDL_SCANCODE_Q, KMOD_MODE), Key(SDL_KEYUP, SDLK_MODE, SDL_SCANCODE_RALT)});
    // Five events make six: AltGr counts as two keys on press and on release, and "@" is joined to
    // Q. The releases come in reverse order, Alt before Ctrl.
    ASSERT_EQ(posted_.size(), 6u);
    ExpectKey(posted_[0], Kind::KeyDown, VK_CONTROL);
    ExpectKey(posted_[1], Kind::KeyDown, VK_MENU);
    ExpectKey(posted_[2], Kind::KeyDown, 'Q');
    // The text is kept although Ctrl counts as held, unlike with the real Ctrl+C.
    EXPECT_TRUE(posted_[2].hasText);
    EXPECT_EQ(posted_[2].text, "@");
    ExpectKey(posted_[3], Kind::KeyUp, 'Q');
    ExpectKey(posted_[4], Kind::KeyUp, VK_MENU);
    ExpectKey(posted_[5], Kind::KeyUp, VK_CONTROL);
}

TEST_F(SdlInputTranslatorTest, PointerPositionsAreOnTheDesktop)
{
    Feed({Motion(kOurWindow, 10, 20), Motion(99, 1, 1), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 21),
          Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, -5, 300), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1)});
    // Five events make three: the motion over window 99 and the extra button X1 are dropped.
    ASSERT_EQ(posted_.size(), 3u);
    EXPECT_EQ(posted_[0].kind, Kind::PointerMove);
    EXPECT_EQ(posted_[0].pt, (POINT{110, 70}));
    EXPECT_EQ(posted_[1].kind, Kind::ButtonDown);
    EXPECT_EQ(posted_[1].button, 1);
    EXPECT_EQ(posted_[1].pt, (POINT{111, 71}));
    EXPECT_EQ(posted_[2].kind, Kind::ButtonUp);
    EXPECT_EQ(posted_[2].button, 2);
    // Points outside the window are converted, not cut off: 100 - 5 = 95 and 50 + 300 = 350.
    EXPECT_EQ(posted_[2].pt, (POINT{95, 350}));
    EXPECT_TRUE(warps_.empty());
}

TEST_F(SdlInputTranslatorTest, TheWheelTurnsByWholeNotchesAtThePointer)
{
    Feed({Wheel(kOurWindow, 1, 10, 20), Wheel(kOurWindow, -2, 11, 21), Wheel(99, 1, 1, 1),
          // a touchpad's fractions add up to a notch
          Wheel(kOurWindow, 0.4f, 12, 22), Wheel(kOurWindow, 0.4f, 12, 22), Wheel(kOurWindow, 0.4f, 13, 23)});
    // The foreign window's turn is dropped. Of the three fractions the first two post nothing; the
    // third brings the sum to 1.2 and posts one notch at its own position.
    ASSERT_EQ(posted_.size(), 3u);
    EXPECT_EQ(posted_[0].kind, Kind::Wheel);
    EXPECT_EQ(posted_[0].wheelDelta, 120);
    EXPECT_EQ(posted_[0].pt, (POINT{110, 70}));
    EXPECT_EQ(posted_[1].wheelDelta, -240);
    EXPECT_EQ(posted_[1].pt, (POINT{111, 71}));
    EXPECT_EQ(posted_[2].wheelDelta, 120);
    EXPECT_EQ(posted_[2].pt, (POINT{113, 73}));
    EXPECT_TRUE(warps_.empty());
}

TEST_F(SdlInputTranslatorTest, AConfinedPointerIsWarpedBackInside)
{
    // In desktop coordinates, with right and bottom exclusive. The second motion is at (200, 150)
    // and is held to (149, 79); the press at (70, 55) is held to (100, 55).
    RECT confinement{100, 50, 150, 80};
    translator_.Confine(&confinement);
    Feed({Motion(kOurWindow, 20, 10), Motion(kOurWindow, 100, 100), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, -30, 5)});
    ASSERT_EQ(posted_.size(), 3u);
    EXPECT_EQ(posted_[0].pt, (POINT{120, 60}));
    EXPECT_EQ(posted_[1].pt, (POINT{149, 79}));
    EXPECT_EQ(posted_[2].pt, (POINT{100, 55}));
    ASSERT_EQ(warps_.size(), 1u); // a press is held inside, not warped
    EXPECT_EQ(warps_[0], (POINT{149, 79}));

    translator_.Confine(nullptr);
    posted_.clear();
    Feed({Motion(kOurWindow, 100, 100)});
    // With the confinement lifted, the same motion passes unchanged, and the count of warps stays
    // at one.
    EXPECT_EQ(posted_.at(0).pt, (POINT{200, 150}));
    EXPECT_EQ(warps_.size(), 1u);
}

} // namespace
