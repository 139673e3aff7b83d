#pragma once
// The caption bar's button items. TQVCaptionBarSystemButton stands in for
// a window's own caption buttons (close, maximise or restore, minimise,
// system menu): it shows a built-in glyph in the old or the new look (or
// the form's own glyph), sends the matching system command when clicked
// and builds its system menu afresh at each opening.
// TQVCaptionBarRollupButton rolls its form up to the bar (client height 0)
// and down again to the height it had, with events before and after.

#include "controls/CaptionBar.h"

#include <memory>

namespace vcl {
class TPopupMenu;
}

namespace zafirel {

enum TQVSystemButtonStyle { sbsOwnerGlyph, sbsAutoDetect, sbsWin31, sbsNew };

class TQVCaptionBarSystemButton : public TQVCaptionBarButtonBase {
public:
    explicit TQVCaptionBarSystemButton(vcl::TComponent* owner);
    ~TQVCaptionBarSystemButton() override;

    TQVSystemButtonKind Kind() const { return kind_; }
    void SetKind(TQVSystemButtonKind kind);
    TQVSystemButtonStyle Style() const { return style_; }
    void SetStyle(TQVSystemButtonStyle style);
    void LoadSystemGlyph();
    // "SBK_..." with "_95" in the new look, "_31" in the old one.
    std::string GetSystemGlyphResourceName();
    bool NewLook();
    // The menu last built; null before the first opening.
    vcl::TPopupMenu* SystemMenu() const { return systemMenu_; }
    void BuildSystemMenu();

    bool WantsDblClick() override;
    void Click() override;
    void DblClick() override;
    void ItemLoaded() override;
    bool HasPopup() override;
    void ShowPopup() override;

protected:
    void InitDefaults() override;

private:
    void LoadSystemPreferences();
    void MakeSystemMenuGlyph();
    void Command(win::WPARAM command);

    TQVSystemButtonKind kind_ = sbkMinimize;
    TQVSystemButtonStyle style_ = sbsAutoDetect;
    vcl::TPopupMenu* systemMenu_ = nullptr;
};

class TQVCaptionBarRollupButton : public TQVCaptionBarButtonBase {
public:
    explicit TQVCaptionBarRollupButton(vcl::TComponent* owner);
    ~TQVCaptionBarRollupButton() override;

    bool RolledUp() const { return Down(); }
    void SetRolledUp(bool rolledUp);
    void Roll(bool up);
    int16_t SavedHeight() const { return savedHeight_; }

    vcl::TNotifyEvent OnBeforeRollUp;
    vcl::TNotifyEvent OnAfterRollUp;
    vcl::TNotifyEvent OnBeforeRollDown;
    vcl::TNotifyEvent OnAfterRollDown;

    bool WantsDblClick() override { return false; }
    void Click() override;
    void ItemLoaded() override;

protected:
    void InitDefaults() override;

private:
    void RollUp();
    void RollDown();
    void Fire(const vcl::TNotifyEvent& event);

    int16_t savedHeight_ = 0;
};

} // namespace zafirel
