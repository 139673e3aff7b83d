/*
 * Turns the script's text into a list of commands and a list of errors without playing anything.
 * ParseScript cuts the source into lines, finds the command by the first word and lets the helpers
 * read points, buttons and numbers from the words that follow. A line becomes a command, an error
 * with its line number or, when blank or a comment, neither. The helpers work on views into the
 * source, while the finished commands own copies of their texts.
 */
#include "platform/backend/headless/Script.h"

#include <cctype>
#include <charconv>
#include <map>

namespace zf::headless {

namespace {

using Kind = ScriptCommand::Kind;

// The most notches whose delta still fits the message's signed word.
constexpr int kMaxWheelNotches = 32767 / 120;

// The casts are needed because isspace is undefined for negative values, which bytes of UTF-8 text
// can have as plain char.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// A '#' counts only after a blank: "shot a#1.png # first" keeps "shot a#1.png " with its last
// blank, which the callers trim away.
std::string_view CutComment(std::string_view s)
{
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '#' && std::isspace(static_cast<unsigned char>(s[i - 1])))
            return s.substr(0, i);
    }
    return s;
}

std::vector<std::string_view> Words(std::string_view s)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Takes the whole word or fails, so "12x", "+5" and numbers too large for an int are refused. A
// failure can still write out: "12x" leaves 12 in it.
bool ParseInt(std::string_view s, int& out)
{
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// "X Y" or "NAME X Y" from words[first..]; returns the words used, 0 when bad.
size_t ParsePoint(const std::vector<std::string_view>& words, size_t first, ScriptPoint& p)
{
    // Two numbers win over a name: "5 10 20" is read as the point (5, 10), with 20 left to the
    // caller.
    if (first + 2 <= words.size() && ParseInt(words[first], p.x) && ParseInt(words[first + 1], p.y))
        return 2;
    if (first + 3 <= words.size() && ParseInt(words[first + 1], p.x) && ParseInt(words[first + 2], p.y)) {
        p.name = std::string(words[first]);
        return 3;
    }
    return 0;
}

bool ParseButton(std::string_view word, int& button)
{
    static const std::map<std::string_view, int> kButtons = {{"left", 0}, {"right", 1}, {"middle", 2}};
    auto it = kButtons.find(word);
    if (it == kButtons.end())
        return false;
    button = it->second;
    return true;
}

// The text after the command word, as it stands.
std::string_view Rest(std::string_view line, std::string_view command)
{
    // The search hits the command word itself, as only blanks can stand before it. Just one blank
    // after it is dropped; further ones belong to the text.
    std::string_view after = line.substr(line.find(command) + command.size());
    if (!after.empty() && std::isspace(static_cast<unsigned char>(after.front())))
        after.remove_prefix(1);
    return after;
}

} // namespace

Script ParseScript(std::string_view source)
{
    static const std::map<std::string_view, Kind> kKinds = {
        {"move", Kind::Move},       {"down", Kind::Down},       {"up", Kind::Up},       {"click", Kind::Click},
        {"dblclick", Kind::DblClick}, {"wheel", Kind::Wheel}, {"key", Kind::Key},       {"keydown", Kind::KeyDown}, {"keyup", Kind::KeyUp},
        {"type", Kind::Type},       {"wait", Kind::Wait},       {"idle", Kind::Idle},   {"settle", Kind::Settle}, {"shot", Kind::Shot},
        {"dump", Kind::Dump},       {"clip", Kind::Clip},       {"quit", Kind::Quit},
    };
    Script script;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= source.size()) {
        size_t end = source.find('\n', pos);
        std::string_view raw = source.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // After a last line without a line feed pos becomes size() + 1, which ends the loop. A
        // source that ends in a line feed gives one more, empty line, which is skipped.
        pos = end == std::string_view::npos ? source.size() + 1 : end + 1;
        // Counted before anything is skipped, so the numbers match the file's own lines.
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> words = Words(line);
        auto bad = [&](std::string message) { script.errors.push_back({lineNo, std::move(message)}); };
        auto kindIt = kKinds.find(words[0]);
        if (kindIt == kKinds.end()) {
            bad("unknown command \"" + std::string(words[0]) + "\"");
            continue;
        }
        ScriptCommand c;
        c.kind = kindIt->second;
        c.line = lineNo;
        // Handled before comments are cut, and from raw rather than line, so a '#' and trailing
        // blanks are typed too.
        if (c.kind == Kind::Type) {
            c.text = std::string(Rest(raw, "type"));
            script.commands.push_back(std::move(c));
            continue;
        }
        words = Words(Trim(CutComment(line)));
        size_t n = words.size();
        bool ok = true;
        switch (c.kind) {
        case Kind::Move:
        case Kind::Click:
        case Kind::DblClick: {
            size_t used = ParsePoint(words, 1, c.point);
            if (!used) {
                bad("bad point");
                ok = false;
                break;
            }
            // The index of the first word after the point: in "click Panel 10 20 right" used is 3,
            // extra 4 and n 5, so words[4] is the button.
            size_t extra = 1 + used;
            if (c.kind == Kind::Click && n == extra + 1) {
                if (!ParseButton(words[extra], c.button)) {
                    bad("unknown button \"" + std::string(words[extra]) + "\"");
                    ok = false;
                }
            } else if (n != extra) {
                bad("too many words");
                ok = false;
            }
            break;
        }
        case Kind::Wheel: {
            size_t used = ParsePoint(words, 1, c.point);
            // The count is checked before words[used + 1] is read, so that word exists: "wheel 10
            // 20 -3" gives used 2, n 4 and the notches from words[3].
            if (!used || n != used + 2 || !ParseInt(words[used + 1], c.notches) || c.notches == 0 ||
                c.notches < -kMaxWheelNotches || c.notches > kMaxWheelNotches) {
                bad(used ? "wheel needs a number of notches from -" + std::to_string(kMaxWheelNotches) + " to " +
                              std::to_string(kMaxWheelNotches) + ", not 0"
                        : "bad point");
                ok = false;
            }
            break;
        }
        case Kind::Down:
        case Kind::Up:
            // Without a second word the button stays 0, the left one.
            if (n > 2 || (n == 2 && !ParseButton(words[1], c.button))) {
                bad("unknown button");
                ok = false;
            }
            break;
        case Kind::Key:
        case Kind::KeyDown:
        case Kind::KeyUp: {
            std::optional<KeyStroke> key = n == 2 ? ParseKey(words[1]) : std::nullopt;
            if (!key) {
                bad(n == 2 ? "unknown key \"" + std::string(words[1]) + "\"" : "a key name is needed");
                ok = false;
            } else {
                c.key = *key;
            }
            break;
        }
        case Kind::Wait: {
            int ms = 0;
            if (n != 2 || !ParseInt(words[1], ms) || ms < 0) {
                bad("wait needs a number of milliseconds");
                ok = false;
            }
            // A negative number wraps here, but ok is then false and the command is dropped below.
            c.ms = static_cast<uint32_t>(ms);
            break;
        }
        case Kind::Shot:
        case Kind::Dump:
        case Kind::Clip:
            if (n < 2 || (c.kind != Kind::Shot && n > 2)) {
                bad("a file name is needed");
                ok = false;
                break;
            }
            c.text = std::string(words[1]);
            if (c.kind == Kind::Shot && n > 2) {
                // The title is cut from the line instead of joined from words, so blanks inside it
                // stay as written. The search starts at 4, just behind "shot"; from 0, a file
                // named "o" would be found inside the command word.
                std::string_view afterFile = Trim(CutComment(line));
                afterFile = afterFile.substr(afterFile.find(words[1], 4) + words[1].size());
                c.title = std::string(Trim(afterFile));
            }
            break;
        case Kind::Idle:
        case Kind::Settle:
        case Kind::Quit:
            if (n != 1) {
                bad("too many words");
                ok = false;
            }
            break;
        case Kind::Type:
            break;
        }
        // A line with an error adds no command, and the loop goes on to collect the errors of
        // later lines.
        if (ok)
            script.commands.push_back(std::move(c));
    }
    return script;
}

} // namespace zf::headless
