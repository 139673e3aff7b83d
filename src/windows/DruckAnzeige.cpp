/*
 * Shows the progress of a print job and takes the user's wish to cancel it. The window and the job
 * talk through two shared flags: a key press sets PrintCancel, and PrintMayClose decides whether
 * FormCloseQuery lets the window go. FormShow resets both, so values set before the window is
 * shown are lost.
 */
#include "windows/DruckAnzeige.h"

#include "windows/FormResource.h"

#include "platform/vcl/Bevel.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Shape.h"

#include <algorithm>
#include <cmath>

namespace zafirel {

T_DruckAnzeige* _DruckAnzeige = nullptr;

namespace {

constexpr char kEscape = 27;
constexpr int32_t kShownMax = 100;

} // namespace

T_DruckAnzeige::T_DruckAnzeige(vcl::TComponent* owner) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormShow", this, &T_DruckAnzeige::FormShow);
    handlers.Add("FormKeyPress", this, &T_DruckAnzeige::FormKeyPress);
    handlers.Add("FormCloseQuery", this, &T_DruckAnzeige::FormCloseQuery);
    LoadFormResource(*this, "DruckAnzeige.txt", handlers);
    paDruckt = LayoutComponent<vcl::TPanel>(*this, "paDruckt");
    laDruckt = LayoutComponent<vcl::TLabel>(*this, "laDruckt");
    imDruckt = LayoutComponent<vcl::TImage>(*this, "imDruckt");
    laDruckStatus = LayoutComponent<vcl::TLabel>(*this, "laDruckStatus");
    laAbbruch = LayoutComponent<vcl::TLabel>(*this, "laAbbruch");
    beBalken = LayoutComponent<vcl::TBevel>(*this, "beBalken");
    shBalken = LayoutComponent<vcl::TShape>(*this, "shBalken");
}

T_DruckAnzeige::~T_DruckAnzeige()
{
    if (_DruckAnzeige == this)
        _DruckAnzeige = nullptr;
}

// With pos 25, max 100 and a frame of 202 the bar is 25 * 200 / 100 = 50 wide; the 2 taken off
// keep it narrower than the frame. Working in double keeps the product from overflowing.
int32_t ProgressBarWidth(int32_t pos, int32_t max, int32_t frameWidth)
{
    // Must come before the clamp, which needs an upper bound not below 0, and it rules out a
    // division by zero.
    max = std::max(max, 1);
    pos = std::clamp(pos, 0, max);
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(pos) * (frameWidth - 2) / max));
}

void T_DruckAnzeige::setBalkenMax(int32_t max)
{
    shBalken->SetTag(std::max(max, 1));
}

void T_DruckAnzeige::setBalken(int32_t pos)
{
    shBalken->SetWidth(ProgressBarWidth(pos, shBalken->Tag(), beBalken->Width()));
    // Repaint draws at once, without waiting for the message loop.
    shBalken->Repaint();
}

void T_DruckAnzeige::FormShow(vcl::TObject*)
{
    laDruckStatus->SetCaption("0");
    setBalkenMax(kShownMax);
    setBalken(0);
    PrintMayClose = false;
    PrintCancel = false;
    Repaint();
}

void T_DruckAnzeige::FormKeyPress(vcl::TObject*, char& key)
{
    // A later key other than Esc takes the request back.
    PrintCancel = key == kEscape;
    // A zero key tells the VCL that the key is used up.
    key = 0;
}

void T_DruckAnzeige::FormCloseQuery(vcl::TObject*, bool& canClose)
{
    canClose = PrintMayClose;
}

} // namespace zafirel
