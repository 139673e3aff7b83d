#pragma once
// Logical fonts: creation, stock fonts and their objects. Heights are pixels
// (a caller working in points converts with the device's pixels per inch).

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/gdi/FontInstance.h"
#include "platform/gdi/FontTypes.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/GdiObject.h"
#include "platform/kernel/WinTypes.h"

namespace win {

HFONT CreateFontIndirect(const LOGFONT* logFont);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* faceName);

// The stock font for SYSTEM_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT and the
// other font ids of GetStockObject (GdiConstants.h); nullptr for an id that
// names no font.
HFONT GetStockFont(int id);

} // namespace win

namespace gdi {

class FontObject final : public GdiObject {
public:
    static constexpr win::DWORD kObjectType = win::OBJ_FONT;

    explicit FontObject(const win::LOGFONT& logFont);

    win::DWORD ObjectType() const override { return kObjectType; }
    // GetObject gives the LOGFONT.
    int Describe(int size, void* out) const override;

    const win::LOGFONT& LogFont() const { return logFont_; }
    // The face realised at the font's size, on first use.
    const FontInstance& Instance() const;
    // tmUnderlined and tmStruckOut as the logical font asks.
    win::TEXTMETRIC Metrics() const;

private:
    win::LOGFONT logFont_;
    // Realised once; a flag and a lock shared by all fonts rather than
    // std::call_once, which makes a system call for every font (the class
    // library makes a new font at every change of style).
    mutable std::atomic<const FontInstance*> realized_{nullptr};
    mutable std::shared_ptr<const FontInstance> instance_;
};

// The font object behind a handle; the system font for a null or unknown one.
std::shared_ptr<FontObject> FontOrDefault(win::HGDIOBJ handle);

} // namespace gdi
