#pragma once
// TWinControl: a control with a window of its own. The window is made when
// Handle is first asked for (its parent's first), together with the windows
// of its children, and can be made again with a new handle (RecreateWnd).
// Its window procedure is bound to the object; messages no handler takes go
// to DefWindowProc. It paints its windowless children after itself, finds
// which of them a mouse message is for, and routes the keyboard: the form's
// key preview, the control's key events, then the form's dialog keys.

#include "platform/vcl/Brush.h"
#include "platform/vcl/Control.h"

#include "platform/user/UserTypes.h"
#include "platform/user/WindowProc.h"

#include <string>
#include <vector>

namespace vcl {

struct TCreateParams {
    std::string Caption;
    win::DWORD Style = 0;
    win::DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    win::HWND WndParent = nullptr;
    win::UINT ClassStyle = 0;
    std::string WinClassName;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // Makes the window (and its parent's) when there is none.
    win::HWND Handle();
    bool HandleAllocated() const { return handle_ != nullptr; }
    void HandleNeeded() { Handle(); }
    // Destroys the window and makes a new one (a new handle) when it had one.
    void RecreateWnd();
    // The object whose window this is, or nullptr.
    static TWinControl* FindControl(win::HWND hwnd);

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool ContainsControl(TControl* control) const;
    // The frontmost visible child at a client point: windowless ones only
    // unless allowWindowed; disabled ones only when allowDisabled.
    TControl* ControlAtPos(win::POINT p, bool allowDisabled, bool allowWindowed = false) const;

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    // The place among the parent's windowed children in Tab order.
    int TabOrder() const;
    void SetTabOrder(int order);
    // Windowed descendants in Tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // The next (or previous) control after current that can take the focus,
    // among this control's descendants; nullptr when there is none.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    // Visible and enabled, and so are all its parents.
    virtual bool CanFocus();
    bool Focused();
    // EInvalidOperation when the control cannot take the focus (a form not
    // yet shown remembers it for when it is).
    virtual void SetFocus();

    // The background, in the control's Color.
    TBrush* Brush() { return &brush_; }

    void SetBounds(int left, int top, int width, int height) override;
    win::RECT ClientRect() override;
    void SetClientSize(int width, int height) override;
    win::POINT ClientOrigin() override;
    bool Showing() override;
    void Invalidate() override;
    void Update() override;
    void BringToFront() override;
    void SendToBack() override;
    void SetEnabled(bool enabled) override;
    void WndProc(TMessage& msg) override;
    // A window made before the name was given learns it here.
    void Loaded() override;

    // Offers the character to the children, frontmost last, until one takes it.
    bool DialogChar(char key) override;

    // Paints the visible windowless children from `first` on (all when
    // nullptr) on a DC of this control's client area.
    void PaintControls(win::HDC dc, TControl* first = nullptr);

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    virtual void CreateParams(TCreateParams& params);
    // Makes the window from CreateParams; DestroyWnd destroys it.
    virtual void CreateWnd();
    virtual void DestroyWnd();
    void CreateHandle();
    void DestroyHandle();

    // Paints the control itself on a DC (client coordinates); the default
    // paints nothing.
    virtual void PaintWindow(win::HDC dc) {}
    // Fills what the paint does not cover with the brush; opaque windowless
    // children are left out.
    virtual void EraseBackground(win::HDC dc);

    virtual void KeyDown(win::WORD& key, TShiftState shift);
    virtual void KeyUp(win::WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // On the topmost parent (a form): the key preview, before the focused
    // control sees the key. The default lets the key through.
    virtual void PreviewKeyDown(win::WORD& key, TShiftState shift) {}
    virtual void PreviewKeyUp(win::WORD& key, TShiftState shift) {}
    virtual void PreviewKeyPress(char& key) {}
    // A key the focused control did not take (Tab, Return, Escape, ...),
    // offered to the topmost parent and through it to every control;
    // true when one acted on it.
    virtual bool DialogKey(win::WORD key, TShiftState shift);
    // On the topmost parent: a descendant (or itself) got the focus.
    virtual void FocusChanged(TWinControl* control) {}
    // On the topmost parent: SetFocus on a descendant; true when the parent
    // keeps it for later instead.
    virtual bool DeferFocus(TWinControl* control) { return false; }

    // Places the aligned children within r (the client area).
    virtual void AlignControls(win::RECT& r);
    void Realign();

    void DefaultHandler(TMessage& msg) override;
    std::string GetText() override;
    void StoreText(const std::string& text) override;
    void VisibleChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void Ctl3DChanged() override;
    void ParentPropertiesChanged() override;
    void BoundsChanged(const win::RECT& old) override;
    void InvalidateArea(const win::RECT& r, bool erase) override;

    // The topmost parent control (itself when it has none).
    TWinControl* TopParent();

private:
    friend class TControl;
    static win::LRESULT InitialWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
    win::LRESULT MainWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
    void Bind(win::HWND hwnd);
    void Unbind();
    void RegisterHandlers();
    void RegisterWindowClass(const TCreateParams& params);
    void PublishInspection();
    void UpdateBoundsFromWindow();

    bool RouteMouseToChild(TMessage& msg);
    bool HandleKeyDown(TMessage& msg);
    bool HandleKeyUp(TMessage& msg);
    bool HandleKeyPress(TMessage& msg);
    void WMPaint(TMessage& msg);
    void WMEraseBkgnd(TMessage& msg);
    void WMSetCursor(TMessage& msg);
    void WMSize(TMessage& msg);
    void WMMove(TMessage& msg);
    void WMSetFocus(TMessage& msg);
    void WMCaptureChanged(TMessage& msg);
    void WMNcDestroy(TMessage& msg);
    void PropagateToChildren();
    win::RECT FrameSize();
    void EatPendingChar();

    win::HWND handle_ = nullptr;
    win::WNDPROC objectInstance_ = nullptr;
    win::WNDPROC defWndProc_ = nullptr;
    std::vector<TControl*> controls_; // back to front
    std::vector<TWinControl*> tabList_;
    TBrush brush_;
    bool tabStop_ = false;
    bool detached_ = false; // being destroyed: no more dispatching
    int alignLevel_ = 0;
};

} // namespace vcl
