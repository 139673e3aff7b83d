#pragma once
// A legend view drawing on a bitmap: a print view, or a screen view without
// controls, with helpers to fill its text and read back pixels.

#include "legend/Legend.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <cstring>
#include <string>
#include <string_view>

namespace legend::test {

class LegendFixture {
public:
    LegendFixture(int width, int height, uint8_t mode = kPrintView, int16_t capacity = 12287)
    {
        bitmap_.SetSize(width, height);
        view_ = LegendCreate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, bitmap_.Canvas(), capacity, mode);
    }
    ~LegendFixture() { LegendFree(view_); }
    LegendFixture(const LegendFixture&) = delete;
    LegendFixture& operator=(const LegendFixture&) = delete;

    PLegend& View() { return view_; }
    TLegend& V() { return *view_; }
    vcl::TBitmap& Bitmap() { return bitmap_; }
    vcl::TCanvas& Canvas() { return *bitmap_.Canvas(); }

    void SetText(std::string_view text)
    {
        const std::size_t n = std::min<std::size_t>(text.size(), view_->Capacity);
        std::memcpy(view_->Text.data(), text.data(), n);
        view_->TextLength = static_cast<uint16_t>(n);
    }

    // The panes' layout: Arial 9 points, margins 2 and 2, over the whole bitmap.
    void Layout(std::string_view text, int16_t leftMargin = 2, int16_t rightMargin = 2, uint16_t size = 90)
    {
        SetText(text);
        LayoutAgain(leftMargin, rightMargin, size);
    }
    void LayoutAgain(int16_t leftMargin = 2, int16_t rightMargin = 2, uint16_t size = 90)
    {
        LegendLayout(view_, {0, 0, bitmap_.Width(), bitmap_.Height()}, leftMargin, rightMargin, 100, size, "Arial");
    }

    const TLegendLine& Line(int k) const { return view_->Lines.at(static_cast<std::size_t>(k)); }
    // The text of line k as drawn (First .. Last).
    std::string LineText(int k) const
    {
        const TLegendLine& line = Line(k);
        if (line.Last < line.First)
            return {};
        return std::string(reinterpret_cast<const char*>(view_->Text.data()) + line.First,
                           static_cast<std::size_t>(line.Last - line.First + 1));
    }

    // The width of text in the base font (Arial 9 points) with a style.
    int TextWidth(std::string_view text, vcl::TFontStyles style = {})
    {
        vcl::TFont& font = *Canvas().Font();
        font.SetName("Arial");
        font.SetSize(9);
        font.SetStyle(style);
        return Canvas().TextWidth(text);
    }

    void Clear(vcl::TColor color = vcl::clWhite)
    {
        Canvas().Brush()->SetStyle(vcl::bsSolid);
        Canvas().Brush()->SetColor(color);
        Canvas().FillRect({0, 0, bitmap_.Width(), bitmap_.Height()});
    }
    win::COLORREF Pixel(int x, int y) { return static_cast<win::COLORREF>(Canvas().Pixels(x, y)) & 0xFFFFFF; }

private:
    vcl::TBitmap bitmap_;
    PLegend view_ = nullptr;
};

} // namespace legend::test
