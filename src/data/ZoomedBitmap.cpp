/*
 * Loads a bitmap from a stream at the size a zoom asks for and reports the stored and the zoomed
 * size. ReadZoomedBitmap tries three ways in turn: a plain load at 100 %, scaling while reading,
 * and a full load followed by a stretch. All sizes come from StoredPicturePercent and
 * ZoomedExtent.
 */
#include "data/ZoomedBitmap.h"

#include "platform/vcl/Canvas.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/DcAttributes.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zafirel {

int32_t StoredPicturePercent(int32_t zoom)
{
    // 150 gives 75, and 200 gives 100 just as 100 does, so both take the plain load.
    return zoom > 100 && zoom <= 200 ? zoom / 2 : zoom;
}

int32_t ZoomedExtent(int32_t stored, int32_t percent)
{
    const int64_t product = int64_t{stored} * percent;
    int64_t q = product / 100;
    const int64_t r = product % 100;
    // An exact half goes to the even neighbour: 75 % of 150 is 112.5 and gives 112, 75 % of 154 is
    // 115.5 and gives 116.
    if (r > 50 || (r == 50 && (q & 1) != 0))
        ++q;
    return static_cast<int32_t>(q);
}

TBitmapZoomRequest ReadZoomedBitmap(vcl::TBitmap& bitmap, vcl::TStream& source, int32_t zoom)
{
    TBitmapZoomRequest request;
    request.Percent = StoredPicturePercent(std::clamp(zoom, kMinZoom, kMaxZoom));
    if (request.Percent == 100) {
        bitmap.LoadFromStream(source);
        request.StoredWidth = request.ZoomedWidth = bitmap.Width();
        request.StoredHeight = request.ZoomedHeight = bitmap.Height();
        return request;
    }

    // A colour picture is scaled while it is read: only the pixels the
    // stretch keeps are decoded.
    TBitmapZoomRequest picked = request;
    // The sizes go into picked, so request stays untouched for the fallback when this way is
    // refused.
    const auto zoomedSize = [&](int width, int height, bool monochrome) -> std::optional<std::pair<int, int>> {
        picked.StoredWidth = width;
        picked.StoredHeight = height;
        picked.ZoomedWidth = ZoomedExtent(width, request.Percent);
        picked.ZoomedHeight = ZoomedExtent(height, request.Percent);
        // A monochrome picture shrinks by its own mode, below.
        if (monochrome || picked.ZoomedWidth <= 0 || picked.ZoomedHeight <= 0)
            return std::nullopt;
        return std::pair{picked.ZoomedWidth, picked.ZoomedHeight};
    };
    if (bitmap.LoadPickedFromStream(source, zoomedSize))
        return picked;

    vcl::TBitmap stored;
    // This reads the same source again, so it relies on the refused attempt having left the stream
    // at the picture's start.
    stored.LoadFromStream(source);
    request.StoredWidth = stored.Width();
    request.StoredHeight = stored.Height();
    request.ZoomedWidth = ZoomedExtent(request.StoredWidth, request.Percent);
    request.ZoomedHeight = ZoomedExtent(request.StoredHeight, request.Percent);

    bitmap.SetHandle(nullptr);
    bitmap.SetMonochrome(stored.Monochrome());
    bitmap.SetSize(request.ZoomedWidth, request.ZoomedHeight);
    // A small picture can round to nothing, such as 1 pixel at 40 %; there is then nothing to
    // stretch.
    if (!bitmap.Empty() && !stored.Empty()) {
        win::HDC target = bitmap.Canvas()->Handle();
        // COLORONCOLOR drops the surplus pixels instead of combining their colour values; a
        // monochrome target keeps the mode it has.
        if (!stored.Monochrome())
            win::SetStretchBltMode(target, win::COLORONCOLOR);
        win::StretchBlt(target, 0, 0, request.ZoomedWidth, request.ZoomedHeight, stored.Canvas()->Handle(), 0, 0,
                        request.StoredWidth, request.StoredHeight, win::SRCCOPY);
    }
    // The palette is handed over, not shared, because stored is destroyed on return.
    bitmap.SetPalette(stored.ReleasePalette());
    return request;
}

} // namespace zafirel
