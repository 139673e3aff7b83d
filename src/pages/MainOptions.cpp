// The main window's options command: the options dialog, then the options
// applied to the window and, when the language changed, the language switch.

#include "pages/Main.h"

#include "pages/PageBar.h"
#include "windows/Optionen.h"
#include "windows/StartupState.h"

#include "data/AtlasLanguage.h"
#include "data/Texts.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Screen.h"

namespace zafirel {

namespace {

constexpr int kFirstPageCaptionText = 401;
constexpr int kIndexLabelText = 405;
constexpr int kGlossaryLabelText = 406;
constexpr int kPageCount = kTablesPage + 1;

} // namespace

void T_Main::AddOptionsHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("pmOptionenClick", this, &T_Main::pmOptionenClick);
}

void T_Main::pmOptionenClick(vcl::TObject*)
{
    const bool oldTransparent = Options.TransparentMarkers;
    const int16_t oldLanguage = Language;
    vcl::Screen()->SetCursor(vcl::crHourGlass);
    bool confirmed = false;
    {
        if (!_Optionen)
            _Optionen = new T_Optionen(nullptr);
        struct Freed {
            ~Freed()
            {
                if (_Optionen)
                    _Optionen->Free();
                _Optionen = nullptr;
            }
        } freed;
        confirmed = _Optionen->ShowModal() == vcl::mrOk;
    }
    vcl::Screen()->SetCursor(vcl::crDefault);
    if (!confirmed)
        return;
    if (Language != oldLanguage)
        SwitchLanguage(oldLanguage);

    if (PageBar) {
        for (int i = 0; i < kPageCount; ++i)
            PageBar->Captions[static_cast<size_t>(i)] = LoadText(kFirstPageCaptionText + i);
        PaintPageBar();
    }
    laReg->SetCaption(LoadText(kIndexLabelText));
    laGlos->SetCaption(LoadText(kGlossaryLabelText));

    // A change of state lays the window out again through its resize,
    // which loads the picture.
    const vcl::TWindowState state = WindowState();
    if (Options.MaxSize && state != vcl::wsMaximized)
        SetWindowState(vcl::wsMaximized);
    else if (!Options.MaxSize && state != vcl::wsNormal)
        SetWindowState(vcl::wsNormal);
    else if (Options.TransparentMarkers != oldTransparent)
        LoadPicture(Illustration.Zoom, true);
    SetShowHint(Options.ShowQuickHelp);
}

} // namespace zafirel
