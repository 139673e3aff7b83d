#pragma once
// TEditLayout: the text of an edit or memo broken into the lines it shows.
// Hard line breaks (CR LF, CR or LF) end a line; with a wrap width, a line
// that does not fit is broken after its last blank that does (blanks may
// hang past the edge), or inside a word that is wider than the whole line.
// x offsets are pixels from the line's start, summed from the font's
// character advances; a TAB goes on to the next multiple of the tab width.

#include "platform/kernel/WinTypes.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// What the layout needs of a font. The advances are learnt as characters
// come to be laid out, since most edits show only a few of them, or none.
struct TTextMeasure {
    std::array<int, 256> advance{};
    int tabWidth = 8;
    int lineHeight = 1;
    int ascent = 0;

    // The line height and tab stops (8 average characters) of a font.
    static TTextMeasure OfFont(win::HFONT font);
    // Learns the advances of the text's characters not learnt yet; font is
    // the one OfFont was given.
    void Cover(win::HFONT font, std::string_view text);

private:
    std::bitset<256> known_;
};

class TEditLayout {
public:
    struct TLine {
        int start = 0;
        int end = 0;   // after the last character shown (before the break)
        int next = 0;  // where the following line starts
        int width = 0; // without blanks hanging at a wrap
        bool wrapped = false; // ends at a wrap, not at a break or the text's end
    };

    // wrapWidth 0: no wrapping. The text is what is shown (a password
    // edit's substitute characters), as long as the text itself.
    void Build(std::string_view text, const TTextMeasure& measure, int wrapWidth);

    int LineCount() const { return static_cast<int>(lines_.size()); }
    const TLine& Line(int index) const { return lines_[static_cast<size_t>(index)]; }
    // The line pos is on. A position where a wrap breaks belongs to the
    // following line unless atLineEnd asks for the end of the one before.
    int LineOf(int pos, bool atLineEnd = false) const;
    // The x of pos on its line (pos between the line's start and end).
    int XOf(int line, int pos) const;
    // The position on the line nearest to x.
    int PositionAt(int line, int x) const;
    // The x of every position from the line's start to its end.
    void XPositions(int line, std::vector<int>& xs) const;
    // The widest line.
    int MaxWidth() const { return maxWidth_; }
    const std::string& Text() const { return text_; }

private:
    int Advance(char c, int x) const;

    std::string text_;
    TTextMeasure measure_;
    std::vector<TLine> lines_;
    int maxWidth_ = 0;
};

} // namespace vcl
