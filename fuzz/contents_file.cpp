// The contents page's file: its regions and picture read from any bytes;
// every region kept has its place among the 11 chapters and its points
// inside the file, and the picture's size is held.

#include "FuzzSupport.h"

#include "pages/ContentsFiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const zafirel::TContentsFileData contents = zafirel::ParseContentsFile({data, size});
    size_t points = 0;
    for (const zafirel::TContentsRegionRecord& region : contents.Regions) {
        if (region.Chapter < 0 || region.Chapter > zafirel::kMainChapterCount)
            std::abort();
        if (region.Chapter == 0 && !region.Points.empty())
            std::abort();
        points += region.Points.size();
    }
    if (points * 4 > size)
        std::abort();
    if (contents.PictureWidth < 0 || contents.PictureWidth > zafirel::kMaxContentsPictureSide ||
        contents.PictureHeight < 0 || contents.PictureHeight > zafirel::kMaxContentsPictureSide)
        std::abort();
    if (contents.Picture.size() > size)
        std::abort();
    return 0;
}
