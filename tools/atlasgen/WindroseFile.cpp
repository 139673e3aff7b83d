/*
 * Writes each windrose group as an opening record followed by its neighbour records, and throws on
 * the first invalid group instead of returning a partial file.
 */
#include "atlasgen/WindroseFile.h"

#include "atlasgen/ByteWriter.h"

#include <stdexcept>

namespace atlasgen {

std::vector<uint8_t> EncodeWindroseFile(const Atlas& atlas)
{
    ByteWriter w;
    w.U16(0);
    for (const WindroseGroup& group : atlas.windrose) {
        if (group.neighbours.empty() || group.neighbours.size() > kMaxNeighbours)
            throw std::invalid_argument("a windrose group needs 1 to 5 neighbours");
        if (group.figure >= atlas.figures.size())
            throw std::invalid_argument("windrose group of a figure that does not exist");
        w.U16(group.figure);
        w.U8(0);
        for (const auto& n : group.neighbours) {
            // Zero directions would read as Kind 0 and open a new group, so they are refused.
            if (n.directions == 0 || n.figure >= atlas.figures.size())
                throw std::invalid_argument("windrose neighbour without direction or figure");
            w.U16(n.figure);
            w.U8(n.directions);
        }
    }
    return w.Take();
}

} // namespace atlasgen
