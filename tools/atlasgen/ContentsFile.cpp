/*
 * Encodes the contents page as a region block and a picture, each preceded by its byte count,
 * which is why the regions are collected in a writer of their own first.
 */
#include "atlasgen/ContentsFile.h"

#include "atlasgen/ByteWriter.h"

#include <stdexcept>

namespace atlasgen {

std::vector<uint8_t> EncodeContentsFile(const ContentsPage& page)
{
    if (page.regions.size() != 11)
        throw std::invalid_argument("the contents page needs 11 regions");
    ByteWriter regions;
    regions.U16(0);
    for (size_t k = 0; k < page.regions.size(); ++k) {
        const ContentsRegion& r = page.regions[k];
        // k counts from 0, so the first region must carry number 1.
        if (r.number != static_cast<int16_t>(k + 1) || r.points.size() < 3)
            throw std::invalid_argument("contents regions: numbers 1..11 in order, at least 3 points");
        regions.I16(r.number);
        // Six Int16 values and 4 bytes a point: a region with four points takes 12 + 16 = 28
        // bytes.
        regions.I16(FitI16(static_cast<long>(r.points.size()), "region points"));
        regions.I16(r.hintX);
        regions.I16(r.hintY);
        regions.I16(0);
        regions.I16(0);
        for (const Point16& p : r.points) {
            regions.I16(p.x);
            regions.I16(p.y);
        }
    }
    ByteWriter w;
    w.U16(0);
    w.U32(static_cast<uint32_t>(regions.Size()));
    w.Bytes(regions.Data());
    w.U32(static_cast<uint32_t>(page.bitmapFile.size()));
    w.Bytes(page.bitmapFile);
    return w.Take();
}

} // namespace atlasgen
