/*
 * Builds file loading and saving on the stream methods of each picture kind.
 */
#include "platform/vcl/Graphic.h"

#include "platform/vcl/FileStream.h"
#include "platform/vcl/MemoryStream.h"

namespace vcl {

void TGraphic::LoadFromFile(const std::string& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::string& fileName)
{
    // The picture is encoded in memory first, so a failing SaveToStream leaves the file untouched.
    TMemoryStream data;
    SaveToStream(data);
    data.SaveToFile(fileName);
}

void TGraphic::Changed()
{
    modified_ = true;
    if (OnChange)
        OnChange(this);
}

} // namespace vcl
