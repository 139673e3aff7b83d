/*
 * Creates and frees the text buffer that the export fills.
 */
#include "legend/LegendModule.h"

#include "platform/kernel/SystemInfo.h"

namespace legend {

char* TextBuffer = nullptr;
int16_t WinMinorVersion = 0;
win::POINT MousePoint;

void InitLegendView()
{
    TextBuffer = nullptr;
}

void LegendStartup()
{
    // The second-lowest byte holds the minor version: 0x0A03 gives 10.
    WinMinorVersion = static_cast<int16_t>((win::GetVersion() >> 8) & 0xFF);
    if (!TextBuffer)
        TextBuffer = new char[TextBufferSize];
}

void LegendShutdown()
{
    delete[] TextBuffer;
    TextBuffer = nullptr;
}

} // namespace legend
