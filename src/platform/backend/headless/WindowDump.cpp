/*
 * Builds a JSON text that describes the program's windows and the controls nested in them.
 * DumpWindowsJson takes the tree from InspectWindows and AppendControl writes each node and then,
 * by recursion, its children. Everything is appended to one string that is passed down, so the
 * order of the calls is the order of the output.
 */
#include "platform/backend/headless/WindowDump.h"

#include "platform/kernel/Cp1252.h"
#include "platform/user/Inspection.h"

#include <cstdio>

namespace zf::headless {

namespace {

void AppendString(std::string& out, const std::string& cp1252)
{
    std::string utf8 = kernel::Cp1252ToUtf8(cp1252);
    out += '"';
    // The unsigned type matters: as negative chars the bytes of a multi-byte UTF-8 character would
    // pass the test below 0x20 and be escaped one by one.
    for (unsigned char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// Written as left, top, right, bottom: the last two are edges, not a width and height.
void AppendRect(std::string& out, const win::RECT& r)
{
    out += '[' + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ']';
}

// The depth sets only the indentation, two blanks a level. The caller writes the comma and the
// line break after the object.
void AppendControl(std::string& out, const user::InspectedControl& c, int depth)
{
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    out += pad + "{\"handle\": " + std::to_string(reinterpret_cast<uintptr_t>(c.handle)) + ", \"class\": ";
    AppendString(out, c.className);
    out += ", \"name\": ";
    AppendString(out, c.name);
    out += ", \"caption\": ";
    AppendString(out, c.caption);
    out += ", \"rect\": ";
    AppendRect(out, c.rect);
    out += ", \"client\": ";
    AppendRect(out, c.client);
    out += std::string(", \"visible\": ") + (c.visible ? "true" : "false");
    out += std::string(", \"enabled\": ") + (c.enabled ? "true" : "false");
    out += std::string(", \"focused\": ") + (c.focused ? "true" : "false");
    out += ", \"children\": [";
    if (!c.children.empty()) {
        out += '\n';
        for (size_t i = 0; i < c.children.size(); ++i) {
            AppendControl(out, c.children[i], depth + 1);
            // JSON allows no comma after the last element, so that one gets a line break alone.
            out += i + 1 < c.children.size() ? ",\n" : "\n";
        }
        out += pad;
    }
    out += "]}";
}

} // namespace

std::string DumpWindowsJson()
{
    std::vector<user::InspectedControl> windows = user::InspectWindows();
    std::string out = "{\"windows\": [";
    // With no windows the result stays on one line, {"windows": []}, which is still valid JSON.
    if (!windows.empty()) {
        out += '\n';
        for (size_t i = 0; i < windows.size(); ++i) {
            AppendControl(out, windows[i], 1);
            out += i + 1 < windows.size() ? ",\n" : "\n";
        }
    }
    out += "]}\n";
    return out;
}

} // namespace zf::headless
