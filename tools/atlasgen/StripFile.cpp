/*
 * Writes the section lines of the strips as a table of 16-bit offsets, one per figure, followed by
 * the line groups. The table is reserved as zeros first and patched last, when the position of
 * each group is known. Figures of one series receive the same offset, so their lines are stored
 * once.
 */
#include "atlasgen/StripFile.h"

#include "atlasgen/ByteWriter.h"

#include <stdexcept>

namespace atlasgen {

std::vector<uint8_t> EncodeStripFile(const Atlas& atlas)
{
    if (atlas.stripGroupOfFigure.size() != atlas.figures.size())
        throw std::invalid_argument("strip groups: one entry per figure expected");
    ByteWriter w;
    w.Zeros(6);
    w.Zeros(2 * atlas.figures.size());
    std::vector<uint16_t> groupOffset;
    for (const auto& group : atlas.stripGroups) {
        // With 10 figures the first group starts at 6 + 20 = 26, and with 2 lines it takes 2 + 2 *
        // 16 = 34 bytes, so the next starts at 60. No group can start at 0, which leaves 0 free to
        // mean no lines.
        groupOffset.push_back(FitU16(w.Size(), "strip file"));
        w.I16(FitI16(static_cast<long>(group.size()), "strip line count"));
        for (const StripLine& line : group) {
            if (line.target < 0 || static_cast<size_t>(line.target) >= atlas.figures.size())
                throw std::invalid_argument("strip line to a figure that does not exist");
            w.I16(line.target);
            w.I16(line.points);
            // Writes the third point even for a line of two, because a reader relies on the fixed
            // 16 bytes per line.
            for (const Point16& p : line.point) {
                w.I16(p.x);
                w.I16(p.y);
            }
        }
    }
    // The value is not needed; the call applies the 16-bit limit to the end of the last group, as
    // the loop tests only where groups start.
    FitU16(w.Size(), "strip file");
    for (size_t n = 0; n < atlas.figures.size(); ++n) {
        const int g = atlas.stripGroupOfFigure[n];
        // Figures without a group keep the zero written at the start. at() throws when a group
        // number has no group.
        if (g >= 0)
            w.PatchU16(6 + 2 * n, groupOffset.at(static_cast<size_t>(g)));
    }
    return w.Take();
}

} // namespace atlasgen
