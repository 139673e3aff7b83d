/*
 * Turns LOGFONT requests into GDI handles and, on first use, into realised faces. Creation only
 * stores a normalised copy of the LOGFONT; the costly work waits until a caller asks for the
 * instance or its metrics. That step looks first in the object itself, then in a small ring of
 * recent realisations shared by all fonts, and last asks the engine. Underline and strikeout stay
 * with the logical font, so fonts differing only in these can share an instance. Stock fonts take
 * the same path but are created once per id and keep their handle.
 */
#include "platform/gdi/Font.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include "platform/gdi/FontEngine.h"

namespace gdi {

namespace {

// A face name is read up to its terminator but never past the field.
std::string FaceNameOf(const win::LOGFONT& logFont)
{
    const char* name = logFont.lfFaceName;
    const void* end = std::memchr(name, 0, win::LF_FACESIZE);
    // With no terminator in the field the last byte is dropped, so Normalized always has room for
    // a closing zero.
    return std::string(name, end ? static_cast<const char*>(end) - name : win::LF_FACESIZE - 1);
}

// Clears the bytes after the name's terminator. SameRequest compares the whole field with memcmp,
// so leftovers there would make equal names look different.
win::LOGFONT Normalized(const win::LOGFONT& in)
{
    win::LOGFONT out = in;
    const std::string face = FaceNameOf(in);
    std::memset(out.lfFaceName, 0, sizeof out.lfFaceName);
    std::memcpy(out.lfFaceName, face.data(), face.size());
    return out;
}

win::LOGFONT StockLogFont(int id)
{
    // A negative height is an em size: 8 points give 8 * 96 / 72 = 10.67, hence -11, and 10 points
    // give 13.33, hence -13. The positive 16 is a cell height.
    struct Stock {
        int id;
        win::LONG height;
        win::LONG weight;
        win::BYTE pitchAndFamily;
        const char* face;
    };
    // The system font is bold with a 16-pixel cell; the others are 8-point
    // and 10-point faces at 96 pixels per inch.
    static constexpr std::array<Stock, 7> kStock = {{
        {win::SYSTEM_FONT, 16, win::FW_BOLD, win::VARIABLE_PITCH | win::FF_SWISS, "System"},
        {win::DEVICE_DEFAULT_FONT, 16, win::FW_BOLD, win::VARIABLE_PITCH | win::FF_SWISS, "System"},
        {win::ANSI_VAR_FONT, -11, win::FW_NORMAL, win::VARIABLE_PITCH | win::FF_SWISS, "MS Sans Serif"},
        {win::DEFAULT_GUI_FONT, -11, win::FW_NORMAL, win::VARIABLE_PITCH | win::FF_SWISS, "MS Sans Serif"},
        {win::ANSI_FIXED_FONT, -13, win::FW_NORMAL, win::FIXED_PITCH | win::FF_MODERN, "Courier New"},
        {win::OEM_FIXED_FONT, -13, win::FW_NORMAL, win::FIXED_PITCH | win::FF_MODERN, "Courier New"},
        {win::SYSTEM_FIXED_FONT, -13, win::FW_NORMAL, win::FIXED_PITCH | win::FF_MODERN, "Courier New"},
    }};
    win::LOGFONT lf;
    for (const Stock& s : kStock) {
        if (s.id == id) {
            lf.lfHeight = s.height;
            lf.lfWeight = s.weight;
            lf.lfPitchAndFamily = s.pitchAndFamily;
            std::strncpy(lf.lfFaceName, s.face, win::LF_FACESIZE - 1);
        }
    }
    return lf;
}

// The fonts realised last, by what realising reads of their LOGFONT: text
// that changes style and back makes a new font object each time, and finding
// the face again costs more than drawing a short run. Its lock also guards
// realising. Never freed, so that no instance outlives the engine at exit.
class RecentRealizations {
public:
    std::mutex mutex;

    // Both with the lock held.
    std::shared_ptr<const FontInstance> Find(const win::LOGFONT& lf) const
    {
        // Unfilled slots hold a null instance and are skipped, so their blank LOGFONT cannot match
        // a request.
        for (const Entry& e : entries_)
            if (e.instance && SameRequest(e.logFont, lf))
                return e.instance;
        return nullptr;
    }
    void Add(const win::LOGFONT& lf, std::shared_ptr<const FontInstance> instance)
    {
        // Overwrites in ring order: the ninth addition replaces the first. While an entry stays
        // here, its extra reference also keeps the engine from trimming that instance.
        entries_[next_] = {lf, std::move(instance)};
        next_ = (next_ + 1) % entries_.size();
    }

private:
    struct Entry {
        win::LOGFONT logFont;
        std::shared_ptr<const FontInstance> instance;
    };
    // Must compare every field that FontObject::Instance copies into its FontRequest; one missing
    // here would hand a font another font's face. Italic is compared as a truth value because the
    // request reduces it to one.
    static bool SameRequest(const win::LOGFONT& a, const win::LOGFONT& b)
    {
        return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
               a.lfWeight == b.lfWeight && (a.lfItalic != 0) == (b.lfItalic != 0) &&
               std::memcmp(a.lfFaceName, b.lfFaceName, sizeof a.lfFaceName) == 0;
    }
    std::array<Entry, 8> entries_{};
    size_t next_ = 0;
};

RecentRealizations& Recent()
{
    static auto* recent = new RecentRealizations;
    return *recent;
}

} // namespace

FontObject::FontObject(const win::LOGFONT& logFont) : logFont_(Normalized(logFont)) {}

int FontObject::Describe(int size, void* out) const
{
    constexpr int kSize = static_cast<int>(sizeof(win::LOGFONT));
    if (!out)
        return kSize;
    // A short buffer gets a truncated copy: size 20 copies 20 bytes and returns 20. A negative
    // size copies nothing and returns 0.
    const int n = std::clamp(size, 0, kSize);
    std::memcpy(out, &logFont_, static_cast<size_t>(n));
    return n;
}

const FontInstance& FontObject::Instance() const
{
    // Once realised, a font is read without the lock. The acquire pairs with the release store
    // below, so a thread that sees the pointer also sees the finished instance.
    if (const FontInstance* instance = realized_.load(std::memory_order_acquire))
        return *instance;
    RecentRealizations& recent = Recent();
    std::lock_guard lock(recent.mutex);
    // Tested again under the lock, since another thread may have realised this font while this one
    // waited.
    if (!instance_)
        instance_ = recent.Find(logFont_);
    if (!instance_) {
        FontRequest request;
        request.faceName = logFont_.lfFaceName;
        request.height = logFont_.lfHeight;
        request.width = logFont_.lfWidth;
        request.escapement = logFont_.lfEscapement;
        request.weight = logFont_.lfWeight;
        request.italic = logFont_.lfItalic != 0;
        instance_ = FontEngine::Instance().Realize(request);
        recent.Add(logFont_, instance_);
    }
    // Published only after instance_ owns the object. instance_ is not replaced afterwards, so the
    // returned reference holds as long as this font does.
    realized_.store(instance_.get(), std::memory_order_release);
    return *instance_;
}

win::TEXTMETRIC FontObject::Metrics() const
{
    // Works on a copy, as the instance may be shared with fonts that have other underline or
    // strikeout settings.
    win::TEXTMETRIC tm = Instance().Metrics();
    tm.tmUnderlined = logFont_.lfUnderline ? 1 : 0;
    tm.tmStruckOut = logFont_.lfStrikeOut ? 1 : 0;
    return tm;
}

std::shared_ptr<FontObject> FontOrDefault(win::HGDIOBJ handle)
{
    if (auto font = FindShared<FontObject>(handle))
        return font;
    return FindShared<FontObject>(win::GetStockFont(win::SYSTEM_FONT));
}

} // namespace gdi

namespace win {

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return nullptr;
    // The object keeps its own copy, so the caller's LOGFONT need not outlive the call.
    return static_cast<HFONT>(gdi::AddObject(std::make_shared<gdi::FontObject>(*logFont)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    // Tested rather than cast: narrowing a nonzero flag such as 0x100 to a byte would give 0.
    lf.lfItalic = italic ? 1 : 0;
    lf.lfUnderline = underline ? 1 : 0;
    lf.lfStrikeOut = strikeOut ? 1 : 0;
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

HFONT GetStockFont(int id)
{
    static constexpr int kFirst = OEM_FIXED_FONT;
    static constexpr int kLast = DEFAULT_GUI_FONT;
    // The palette's id lies inside the range of font ids, so it has to be excluded by name; its
    // slot in the array stays null.
    if (id < kFirst || id > kLast || id == DEFAULT_PALETTE)
        return nullptr;
    static std::mutex mutex;
    static std::array<HFONT, kLast - kFirst + 1> fonts{};
    // Held through creation, so that two threads asking first for the same id get one font and one
    // handle.
    std::lock_guard lock(mutex);
    HFONT& font = fonts[static_cast<size_t>(id - kFirst)];
    if (!font) {
        auto object = std::make_shared<gdi::FontObject>(gdi::StockLogFont(id));
        // Marked before AddObject, so the handle never refers to an object not yet marked as
        // stock.
        object->MarkStock();
        font = static_cast<HFONT>(gdi::AddObject(std::move(object)));
    }
    return font;
}

} // namespace win
