#pragma once
// TControl: a visible component with bounds in its parent's client area.
// Controls with a window of their own derive from TWinControl; the others
// (TGraphicControl) are painted and fed the mouse by their parent.
//
// Messages reach a control through WndProc, which dispatches them by number
// (TObject::Dispatch); Perform sends one directly. The mouse messages become
// the mouse events here, for windowed and windowless controls alike.

#include "platform/vcl/Color.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Message.h"

#include "platform/kernel/WinTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TPopupMenu;
class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    bool HasParent() const override { return parent_ != nullptr; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    virtual void SetBounds(int left, int top, int width, int height);
    win::RECT BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    void SetBoundsRect(const win::RECT& r) { SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); }

    // (0, 0, client width, client height).
    virtual win::RECT ClientRect();
    int ClientWidth() { return ClientRect().right; }
    int ClientHeight() { return ClientRect().bottom; }
    void SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
    void SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }
    virtual void SetClientSize(int width, int height);
    // The screen position of the client area's top-left corner.
    virtual win::POINT ClientOrigin();
    win::POINT ClientToScreen(win::POINT p);
    win::POINT ScreenToClient(win::POINT p);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to a window on the screen too.
    virtual bool Showing();
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    TFont* Font() { return &font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D);
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool parentCtl3D);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    // With ParentShowHint, the parent's.
    bool ShowHint() const;
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    // Not owned; cleared when the menu is freed.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle style) { controlStyle_ = style; }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // The caption (or text) in Windows-1252; a windowed control keeps it
    // as its window text.
    std::string Caption() { return GetText(); }
    void SetCaption(const std::string& caption) { SetText(caption); }
    std::string Text() { return GetText(); }
    void SetText(const std::string& text);

    // Invalidate marks the control for painting; Update paints what is
    // marked now; Repaint does both.
    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    virtual void BringToFront();
    virtual void SendToBack();

    // An accelerator character (Alt and a letter, or a letter on a control
    // that types none) offered to the controls of a form: true when this
    // control's caption marks it with "&" and the control acted on it.
    virtual bool DialogChar(char key) { return false; }

    win::LRESULT Perform(win::UINT msg, win::WPARAM wParam = 0, win::LPARAM lParam = 0);
    // Every message the control gets passes here.
    virtual void WndProc(TMessage& msg);

    // The control that holds the mouse from a press until its release.
    static TControl* CaptureControl();
    static void SetCaptureControl(TControl* control);
    bool MouseCapture() const { return CaptureControl() == this; }
    void SetMouseCapture(bool capture);

    // Told of every mouse message and key press a control gets (the hint
    // machinery).
    static std::function<void(TControl* control, const TMessage& msg)>& InputObserver();
    // Expires when the control is freed: lets whoever keeps a pointer to it
    // (or runs its events) see that it is gone.
    std::weak_ptr<void> Lifetime() const { return lifetime_; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    // Layouts bind these like the other events; but no control here starts
    // a drag by itself, and nothing else starts one, so they do not fire.
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

protected:
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

    // Text storage: windowed controls keep it in their window.
    virtual std::string GetText() { return text_; }
    virtual void StoreText(const std::string& text) { text_ = text; }

    // Notifications after a property changed.
    virtual void VisibleChanged();
    virtual void EnabledChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    virtual void TextChanged() { Invalidate(); }
    virtual void Ctl3DChanged() { Invalidate(); }
    // The bounds changed (old ones given); the default repaints both places.
    virtual void BoundsChanged(const win::RECT& old);
    // After the size changed.
    virtual void Resize() {}
    // A parent's font, colour, Ctl3D or ShowHint changed, or the parent is new.
    virtual void ParentPropertiesChanged();

    // Invalidates part of the control (client coordinates); erase repaints
    // the background below it first.
    virtual void InvalidateArea(const win::RECT& r, bool erase);

    void Notification(TComponent* component, TOperation operation) override;

    // Moves the stored bounds without asking a window (windows report theirs).
    void StoreBounds(int left, int top, int width, int height);

private:
    friend class TWinControl;
    void RegisterMouseHandlers();
    void HandleButtonDown(TMessage& msg, TMouseButton button, bool dbl);
    void HandleButtonUp(TMessage& msg, TMouseButton button);
    void HandleMouseMove(TMessage& msg);
    void ShowPopupMenu(int x, int y);
    void AssignParentFont();

    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool fontFromParent_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    TCursor cursor_ = crDefault;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TPopupMenu* popupMenu_ = nullptr;
    TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csDoubleClicks};
    TAlign align_ = alNone;
    std::string text_;
    bool clicking_ = false;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace vcl
