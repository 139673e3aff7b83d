/*
 * Steps through the overlay entries of the loaded label record, one per call. The caller holds the
 * position, starting from OverlayStart, and each success moves it by the size of the entry's type.
 * Both functions rely on the globals that LoadLabelRecord fills.
 */
#include "data/OverlayEntries.h"

#include "data/AtlasStore.h"
#include "data/ByteView.h"
#include "data/LabelRecord.h"

namespace zafirel {

int32_t OverlayStart()
{
    return LabelHeader.LabelsEnd;
}

bool NextOverlayEntry(int32_t& position, TOverlayEntry& entry)
{
    const ByteView record = ViewOf(LabelRecord.get());
    const int32_t p = position;
    // With no record loaded OverlayStart gives 0, which the header-size test refuses. Type, X and
    // Y take the 5 bytes.
    if (p < kLabelHeaderSize || !record.Has(p, 5))
        return false;
    TOverlayEntry e;
    e.Type = static_cast<char>(*record.U8(p));
    e.X = *record.I16(p + 1);
    e.Y = *record.I16(p + 3);
    int32_t size = 5;
    switch (e.Type) {
    case 't': {
        const auto length = record.U8(p + 5);
        if (!length || !record.Has(p + 6, *length))
            return false;
        const auto text = record.Bytes(p + 6, *length);
        e.Text = {reinterpret_cast<const char*>(text.data()), text.size()};
        // A 4-byte text makes an entry of 10 bytes.
        size = 6 + *length;
        break;
    }
    case 's':
        if (!record.Has(p + 5, 5))
            return false;
        e.Length = *record.I16(p + 5);
        e.Angle = *record.I16(p + 7);
        e.PenStyle = *record.U8(p + 9);
        size = 10;
        break;
    case 'c':
        if (!record.Has(p + 5, 4))
            return false;
        e.RadiusX = *record.I16(p + 5);
        e.RadiusY = *record.I16(p + 7);
        size = 9;
        break;
    default: // the brackets' Length, or the word every other type skips
        if (!record.Has(p + 5, 2))
            return false;
        e.Length = *record.I16(p + 5);
        size = 7;
        break;
    }
    // Written only once the entry is complete, so a failure leaves both outputs unchanged.
    entry = e;
    position = p + size;
    return true;
}

} // namespace zafirel
