#pragma once
// The headless script: one command a line, read whole before it plays.
// A line whose first non-blank character is '#' is a comment, and so is
// " #..." at the end of any line but a `type` line (whose text runs to the
// end). Texts in the file are UTF-8.

#include "platform/backend/headless/KeyNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zf::headless {

// A screen point, or a point in the client area of the control `name`.
struct ScriptPoint {
    std::string name;
    int x = 0;
    int y = 0;
};

struct ScriptCommand {
    enum class Kind { Move, Down, Up, Click, DblClick, Wheel, Key, KeyDown, KeyUp, Type, Wait, Idle, Settle, Shot, Dump, Clip, Quit };
    Kind kind = Kind::Idle;
    int line = 0;
    ScriptPoint point;
    int button = 0;    // 0 left, 1 right, 2 middle
    KeyStroke key;
    std::string text;  // type: UTF-8 text; shot, dump, clip: the file
    std::string title; // shot: the title prefix (UTF-8), "" for the screen
    uint32_t ms = 0;
    int notches = 0;   // wheel: positive away from the user
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors; // lines that were left out
};

Script ParseScript(std::string_view source);

} // namespace zf::headless
