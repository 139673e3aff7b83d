#include "controls/SystemButtons.h"

#include "controls/ShrunkIcon.h"
#include "resources/ResourceArt.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Icon.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/ShortCut.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/SysCommands.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

namespace zafirel {

using namespace vcl;

// System buttons.

TQVCaptionBarSystemButton::TQVCaptionBarSystemButton(TComponent* owner)
    : TQVCaptionBarButtonBase(owner)
{
    Construct();
}

TQVCaptionBarSystemButton::~TQVCaptionBarSystemButton()
{
    delete systemMenu_;
    systemMenu_ = nullptr;
}

void TQVCaptionBarSystemButton::InitDefaults()
{
    TQVCaptionBarButtonBase::InitDefaults();
    kind_ = sbkMinimize;
    Engine()->SetSpacing(0);
    Engine()->SetLayout(blGlyphBottom);
    SetAlign(taRightJustify);
    style_ = sbsAutoDetect;
    SetHorzGapDirectly(1);
    if (Bar()->IsLoading())
        return;
    TQVSystemButtonKind kind = sbkSystemClose;
    for (int i = Bar()->ItemCount() - 1; i >= 0; --i) {
        auto* other = dynamic_cast<TQVCaptionBarSystemButton*>(Bar()->Items(i));
        if (other && other != this) {
            kind = static_cast<TQVSystemButtonKind>((other->Kind() + 1) % 4);
            break;
        }
    }
    SetKind(kind);
    LoadSystemGlyph();
    LoadSystemPreferences();
}

bool TQVCaptionBarSystemButton::NewLook()
{
    switch (style_) {
    case sbsWin31: return false;
    case sbsNew: return true;
    case sbsOwnerGlyph:
    case sbsAutoDetect: return !IsOldWindowsLook();
    }
    ShowControlMessage("Bad system button type");
    return true;
}

void TQVCaptionBarSystemButton::SetKind(TQVSystemButtonKind kind)
{
    kind_ = kind;
    Bar()->BeginUpdate();
    if (kind == sbkSystemMenu) {
        bool bevel = !NewLook();
        SetEngineButton(bevel);
        Engine()->SetMargin(bevel ? 2 : 0);
        Engine()->SetBevelWidth(bevel ? 2 : 0);
        SetButtonType(bevel ? cctPushButton : cctStaticButton);
        SetAllowDragging(false);
    } else {
        SetEngineButton(true);
        Engine()->SetBevelWidth(2);
        Engine()->SetMargin(2);
        SetButtonType(cctPushButton);
    }
    LoadSystemGlyph();
    Bar()->EndUpdate();
    Changed();
}

void TQVCaptionBarSystemButton::SetStyle(TQVSystemButtonStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    LoadSystemGlyph();
    Bar()->UpdateFrame();
}

void TQVCaptionBarSystemButton::LoadSystemPreferences()
{
    switch (kind_) {
    case sbkSystemClose: SetHorzGapDirectly(2); return;
    case sbkMaximize: SetHorzGapDirectly(1); return;
    case sbkMinimize: SetHorzGapDirectly(NewLook() ? 0 : -1); return;
    case sbkSystemMenu:
        SetHorzGapDirectly(2);
        SetAlign(taLeftJustify);
        return;
    }
    ShowControlMessage("Undefined system button kind in \"LoadSystemPreferences\".");
}

std::string TQVCaptionBarSystemButton::GetSystemGlyphResourceName()
{
    std::string name;
    switch (kind_) {
    case sbkSystemClose: name = "SBK_SYSTEMCLOSE"; break;
    case sbkMaximize:
        name = Form()->HandleAllocated() && win::IsZoomed(Form()->Handle()) ? "SBK_RESTORE" : "SBK_MAXIMIZE";
        break;
    case sbkMinimize: name = "SBK_MINIMIZE"; break;
    case sbkSystemMenu: name = "SBK_SYSTEMMENU"; break;
    default: ShowControlMessage("Undefined system button kind in \"GetSystemGlyphResourceName\"."); break;
    }
    return name + (NewLook() ? "_95" : "_31");
}

void TQVCaptionBarSystemButton::LoadSystemGlyph()
{
    if (style_ == sbsOwnerGlyph)
        return;
    std::string name = GetSystemGlyphResourceName();
    if (kind_ == sbkSystemMenu && NewLook()) {
        MakeSystemMenuGlyph();
        Engine()->RefreshDrawings();
        return;
    }
    TBitmap glyph;
    if (!LoadResourceBitmap(name, glyph))
        glyph.SetSize(0, 0); // the face shows bevel and caption only
    SetGlyph(glyph);
}

void TQVCaptionBarSystemButton::MakeSystemMenuGlyph()
{
    TIcon icon;
    if (!Form()->Icon()->Empty())
        icon.Assign(*Form()->Icon());
    else
        LoadResourceIcon("MAINICON", icon);
    TBitmap glyph;
    glyph.SetSize(16, 16);
    DrawShrunkIcon(*Form(), glyph, icon);
    SetGlyph(glyph); // its top-left pixel becomes the transparent colour
}

void TQVCaptionBarSystemButton::Command(win::WPARAM command)
{
    win::SendMessage(Form()->Handle(), win::WM_SYSCOMMAND, command, 0);
}

void TQVCaptionBarSystemButton::Click()
{
    if (!IsActiveNow())
        return;
    switch (kind_) {
    case sbkSystemClose: Command(win::SC_CLOSE); return;
    case sbkMaximize: Command(win::IsZoomed(Form()->Handle()) ? win::SC_RESTORE : win::SC_MAXIMIZE); return;
    case sbkMinimize:
        if (Form() == Application()->MainForm())
            Application()->Minimize();
        else
            Command(win::SC_MINIMIZE);
        return;
    case sbkSystemMenu: return; // its menu opens on the press
    }
    ShowControlMessage("Undefined system button kind in \"Click\".");
}

bool TQVCaptionBarSystemButton::WantsDblClick()
{
    return kind_ == sbkSystemMenu;
}

void TQVCaptionBarSystemButton::DblClick()
{
    std::weak_ptr<void> life = LifeToken();
    TQVCaptionBarButtonBase::DblClick();
    if (life.expired())
        return;
    if (kind_ == sbkSystemMenu)
        Command(win::SC_CLOSE);
    else
        Click();
}

bool TQVCaptionBarSystemButton::HasPopup()
{
    return kind_ == sbkSystemMenu && Bar()->IsRunning();
}

void TQVCaptionBarSystemButton::ShowPopup()
{
    if (kind_ != sbkSystemMenu) {
        TQVCaptionBarButtonBase::ShowPopup();
        return;
    }
    int x = Form()->Left() + Left();
    int y = Form()->Top() + Bar()->BarRect().top + Bar()->GetHeight();
    if (PopupMenu() && PopupMenu()->AutoPopup() && !Bar()->ComponentState().Contains(csDesigning)) {
        PopupMenu()->Popup(x, y);
        return;
    }
    BuildSystemMenu();
    systemMenu_->Popup(x, y);
}

void TQVCaptionBarSystemButton::BuildSystemMenu()
{
    delete systemMenu_;
    systemMenu_ = new TPopupMenu(this);
    TForm* form = Form();
    win::HWND hwnd = form->Handle();
    bool iconic = win::IsIconic(hwnd);
    bool zoomed = win::IsZoomed(hwnd);
    auto add = [&](const char* caption, win::WPARAM command, bool enabled) {
        auto* item = new TMenuItem(systemMenu_);
        item->SetCaption(caption);
        item->SetEnabled(enabled);
        if (command) {
            item->OnClick = [hwnd, command](TObject*) { win::SendMessage(hwnd, win::WM_SYSCOMMAND, command, 0); };
        }
        systemMenu_->Items()->Add(item);
        return item;
    };
    bool normal = !iconic && !zoomed;
    bool canMove = normal && form->BorderStyle() != bsNone;
    if (form->BorderStyle() == bsDialog) {
        add("&Move", win::SC_MOVE, canMove);
        add("&Close", win::SC_CLOSE, true)->SetShortCut(ShortCut(win::VK_F4, TShiftState{ssAlt}));
        return;
    }
    bool maximizeBox = Bar()->HasStyle(win::WS_MAXIMIZEBOX);
    add("&Restore", win::SC_RESTORE, maximizeBox && zoomed);
    add("&Move", win::SC_MOVE, canMove);
    add("&Size", win::SC_SIZE, normal && form->BorderStyle() == bsSizeable);
    add("Mi&nimize", win::SC_MINIMIZE, Bar()->SystemButtonKinds().Contains(sbkMinimize));
    add("Ma&ximize", win::SC_MAXIMIZE, maximizeBox && !zoomed);
    add("-", 0, false);
    add("&Close", win::SC_CLOSE, true)->SetShortCut(ShortCut(win::VK_F4, TShiftState{ssAlt}));
}

void TQVCaptionBarSystemButton::ItemLoaded()
{
    TQVCaptionBarButtonBase::ItemLoaded();
    if (kind_ == sbkSystemClose && !NewLook() && Bar()->IsRunning())
        SetVisibleDirectly(false); // no close button in the old look
}

// The roll-up button.

TQVCaptionBarRollupButton::TQVCaptionBarRollupButton(TComponent* owner)
    : TQVCaptionBarButtonBase(owner)
{
    Construct();
}

TQVCaptionBarRollupButton::~TQVCaptionBarRollupButton()
{
    // The form gets its height back when the button goes before it.
    TForm* form = Form();
    if (form && !form->ComponentState().Contains(csDestroying) && Down() && IsActiveNow()) {
        try {
            RollDown();
        } catch (const std::exception&) {
        }
    }
}

void TQVCaptionBarRollupButton::InitDefaults()
{
    TQVCaptionBarButtonBase::InitDefaults();
    SetAlign(taRightJustify);
    SetButtonType(cctToggleButton);
    SetStateDirectly(gsUp);
    Engine()->SetSpacing(0);
    // Also when read from a layout: a stored glyph replaces it.
    TBitmap glyph;
    if (LoadResourceBitmap("QVCAPTIONBAR_ROLLUPBUTTONGLYPH", glyph))
        SetGlyph(glyph);
}

void TQVCaptionBarRollupButton::SetRolledUp(bool rolledUp)
{
    if (rolledUp != Down())
        Roll(rolledUp);
}

void TQVCaptionBarRollupButton::Fire(const TNotifyEvent& event)
{
    if (TNotifyEvent handler = event)
        handler(this);
}

void TQVCaptionBarRollupButton::Roll(bool up)
{
    SetDown(up);
    if (Bar()->IsLoading() || !IsActiveNow())
        return;
    TQVCaptionBar* bar = Bar();
    std::weak_ptr<void> life = LifeToken();
    bar->BeginUpdate();
    try {
        if (up)
            RollUp();
        else
            RollDown();
    } catch (...) {
        if (!life.expired())
            bar->EndUpdate();
        throw;
    }
    if (life.expired())
        return;
    bar->EndUpdate();
    bar->UpdateFrame();
}

void TQVCaptionBarRollupButton::RollUp()
{
    std::weak_ptr<void> life = LifeToken();
    savedHeight_ = static_cast<int16_t>(Form()->Height());
    Fire(OnBeforeRollUp);
    if (life.expired())
        return;
    Form()->SetClientHeight(0);
    Fire(OnAfterRollUp);
}

void TQVCaptionBarRollupButton::RollDown()
{
    std::weak_ptr<void> life = LifeToken();
    Fire(OnBeforeRollDown);
    if (life.expired())
        return;
    Form()->SetHeight(savedHeight_);
    Fire(OnAfterRollDown);
}

void TQVCaptionBarRollupButton::Click()
{
    Roll(Down());
}

void TQVCaptionBarRollupButton::ItemLoaded()
{
    bool stored = Down();
    TQVCaptionBarButtonBase::ItemLoaded();
    if (stored)
        Roll(true);
}

} // namespace zafirel
