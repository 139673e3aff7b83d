/*
 * Turns a range of marked-up text into plain text in the shared TextBuffer. LegendToText walks the
 * bytes once: ordinary bytes are copied, while a backslash starts an escape that is dropped,
 * skipped up to its closing byte or replaced by a substitute from the tables. TextWriter does the
 * storing, so the length limit and the terminating zero are handled in one place. Each export
 * starts at the front of the buffer and overwrites the text before it.
 */
#include "legend/LegendExport.h"

#include "legend/LegendModule.h"
#include "legend/LegendView.h"

namespace legend {

const std::array<std::string_view, 26> GreekUpperNames = {
    "Alpha", "Beta", "Chi", "Delta", "Epsilon", "F", "Gamma", "Eta", "Iota", "Theta", "Kappa", "Lambda", "My",
    "Ny", "Omikron", "Pi", "Theta", "Rho", "Sigma", "Tau", "Ypsilon", "V", "Omega", "Xi", "Psi", "Zeta",
};

const std::array<std::string_view, 26> GreekLowerNames = {
    "alpha", "beta", "chi", "delta", "epsilon", "f", "gamma", "eta", "iota", "phi", "kappa", "lambda", "my",
    "ny", "omikron", "pi", "q", "rho", "sigma", "tau", "ypsilon", "v", "omega", "xi", "psi", "zeta",
};

const std::array<std::string_view, 31> SymbolFallbacks = {
    "T",    "\xB4", "<=",  "/",    "<oo>", "\x83", "+",    "<>",   "V",    "+",    "<->",
    "<-",   "<+>",  "->",  "<->",  "\xB0", "\xB1", "\"",   ">=",   "\xD7", "<oc>", "<o)>",
    "\x95", "\xF7", "<>",  "=",    "~",    "\x85", "|",    "\x97", "<-'",
};

namespace {

constexpr uint8_t kTab = 9;
constexpr uint8_t kReturn = 13;

// Writes through TextBuffer without a null check of its own; LegendToText makes that check first.
class TextWriter {
public:
    void Put(uint8_t b)
    {
        // Bytes beyond the limit are dropped silently, which keeps the last place free for the
        // zero that Finish writes.
        if (length_ < TextBufferSize - 1)
            TextBuffer[length_++] = static_cast<char>(b);
    }
    void Put(std::string_view s)
    {
        for (char c : s)
            Put(static_cast<uint8_t>(c));
    }
    void Finish() { TextBuffer[length_] = 0; }

private:
    std::size_t length_ = 0;
};

int RangeEnd(const TLegend& view, int start, int count)
{
    const int length = TextEnd(view);
    if (count < 0)
        return length;
    // The CR itself stays outside the range, so a start that is already on a CR gives an empty
    // text.
    if (count == 0) {
        int i = start;
        while (i < length && TextByte(view, i) != kReturn)
            ++i;
        return i;
    }
    return std::min(length, start + count);
}

// The three range tests keep the table indexes valid: 163 gives entry 2, "<=", and 191 the last
// one, entry 30.
void PutSymbol(TextWriter& out, uint8_t c)
{
    if (c >= 'A' && c <= 'Z') {
        out.Put('<');
        out.Put(GreekUpperNames[static_cast<std::size_t>(c - 'A')]);
        out.Put('>');
    } else if (c >= 'a' && c <= 'z') {
        out.Put('<');
        out.Put(GreekLowerNames[static_cast<std::size_t>(c - 'a')]);
        out.Put('>');
    } else if (c >= 161 && c <= 191) {
        out.Put(SymbolFallbacks[static_cast<std::size_t>(c - 161)]);
    } else {
        out.Put(c);
    }
}

void PutRaised(TextWriter& out, uint8_t c)
{
    // 176 is the degree sign in Latin-1, used as a raised zero. Bytes other than '0' to '3' come
    // out unraised.
    static constexpr uint8_t kRaisedDigits[] = {176, 185, 178, 179};
    out.Put(c >= '0' && c <= '3' ? kRaisedDigits[c - '0'] : c);
}

} // namespace

void LegendToText(PLegend& view, uint16_t start, int16_t count)
{
    if (!TextBuffer)
        return;
    const TLegend& v = *view;
    TextWriter out;
    const int end = RangeEnd(v, start, count);
    // Every step stays inside the range, also for an escape cut off at its end.
    const auto skipTo = [&](int i, uint8_t stop) {
        while (i < end && TextByte(v, i) != stop)
            ++i;
        return i;
    };
    for (int i = start; i < end; ++i) {
        const uint8_t b = TextByte(v, i);
        if (b != '\\') {
            out.Put(b);
            continue;
        }
        // A backslash that is the last byte of the range ends the export and writes nothing.
        if (++i >= end)
            break;
        const uint8_t letter = TextByte(v, i);
        switch (letter) {
        case kTab:
            out.Put(kTab);
            i = skipTo(i, ';');
            break;
        case 'D':
        case '^':
        case '#':
            i = skipTo(i, ';');
            break;
        case '{':
            i = skipTo(i, '}');
            break;
        case '&':
        case '~':
            ++i;
            break;
        case '-':
        case '|':
            // Skips the two argument bytes; the loop's own step then moves past the second. Should
            // i pass end here, the loop just stops.
            i += 2;
            break;
        case 'y':
            if (++i < end)
                PutSymbol(out, TextByte(v, i));
            break;
        case 'h':
            if (++i < end)
                PutRaised(out, TextByte(v, i));
            break;
        case '=':
        case 'm':
        case 'w':
            out.Put(letter);
            break;
        default:
            break;
        }
    }
    out.Finish();
}

} // namespace legend
