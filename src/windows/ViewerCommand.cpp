/*
 * Unpacks a viewer message's two parameters into a command, answering nullopt for malformed ones,
 * and steps figure numbers round the atlas in both directions.
 */
#include "windows/ViewerCommand.h"

namespace zafirel {

std::optional<TViewerCommand> DecodeViewerCommand(win::WPARAM wParam, win::LPARAM lParam, int32_t figureCount)
{
    TViewerCommand cmd;
    if ((wParam & 0xFF) == vcShowFigure) {
        // The figure is a 16-bit number; anything wider is not one of ours.
        if (lParam < 0 || lParam >= figureCount || lParam > INT16_MAX)
            return std::nullopt;
        cmd.Command = vcShowFigure;
        cmd.Figure = static_cast<int16_t>(lParam);
        cmd.AddHistory = (wParam & vcfNoHistory) == 0;
        cmd.ShowTable = (wParam & vcfShowTable) != 0;
        cmd.OpenNote = (wParam & vcfOpenNote) != 0;
        return cmd;
    }
    // The whole word is compared, so a flag, as in 0x102, makes the command fall through to
    // nullopt.
    if (wParam == vcAddToCollection || wParam == vcFocusMain) {
        cmd.Command = wParam;
        return cmd;
    }
    if (wParam == vcPopupMenu) {
        cmd.Command = wParam;
        const auto point = static_cast<uint32_t>(lParam);
        // The signed cast keeps points left of or above the primary screen: 0xFFFF becomes -1, not
        // 65535.
        cmd.X = static_cast<int16_t>(point & 0xFFFF);
        cmd.Y = static_cast<int16_t>(point >> 16);
        return cmd;
    }
    return std::nullopt;
}

int32_t NextFigure(int32_t current, int32_t figureCount)
{
    if (figureCount <= 0)
        return -1;
    const int32_t next = current + 1;
    // A current below -1 also lands on 0: -5 gives -4, which is no figure.
    return next >= figureCount || next < 0 ? 0 : next;
}

int32_t PreviousFigureOf(int32_t current, int32_t figureCount)
{
    if (figureCount <= 0)
        return -1;
    return current <= 0 || current > figureCount ? figureCount - 1 : current - 1;
}

} // namespace zafirel
