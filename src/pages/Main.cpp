#include "pages/Main.h"

#include "pages/MainData.h"
#include "pages/MainLegends.h"
#include "pages/PageBar.h"
#include "windows/FormResource.h"
#include "windows/Frage.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "data/AtlasFiles.h"
#include "data/AtlasLanguage.h"
#include "legend/LegendModule.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/ScrollBar.h"
#include "resources/ResourceArt.h"

#include <algorithm>

namespace zafirel {

T_Main* _Main = nullptr;

namespace {

constexpr int kPageCount = 4;
constexpr int kPageBarCaptionsText = 400;
constexpr int kMainCaptionText = 100;
constexpr int kCloseQuestionText = 103;
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;

} // namespace

T_Main::T_Main(vcl::TComponent* owner) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormCreate", this, &T_Main::FormCreate);
    handlers.Add("FormShow", this, &T_Main::FormShow);
    handlers.Add("FormCloseQuery", this, &T_Main::FormCloseQuery);
    handlers.Add("FormClose", this, &T_Main::FormClose);
    handlers.Add("FormDestroy", this, &T_Main::FormDestroy);
    handlers.Add("pbLaeuferPaint", this, &T_Main::pbLaeuferPaint);
    LoadFormResource(*this, "Main.txt", handlers);
    pbLaeufer = LayoutComponent<vcl::TPaintBox>(*this, "pbLaeufer");
    pbInh = LayoutComponent<vcl::TPaintBox>(*this, "pbInh");
    pbLegInh = LayoutComponent<vcl::TPaintBox>(*this, "pbLegInh");
    pbLegAbb = LayoutComponent<vcl::TPaintBox>(*this, "pbLegAbb");
    pbStrich = LayoutComponent<vcl::TPaintBox>(*this, "pbStrich");
    pbBild = LayoutComponent<vcl::TPaintBox>(*this, "pbBild");
    pbWindrose = LayoutComponent<vcl::TPaintBox>(*this, "pbWindrose");
    pbLegReg = LayoutComponent<vcl::TPaintBox>(*this, "pbLegReg");
    pbLegTab = LayoutComponent<vcl::TPaintBox>(*this, "pbLegTab");
    scVLegInh = LayoutComponent<vcl::TScrollBar>(*this, "scVLegInh");
    scHLegInh = LayoutComponent<vcl::TScrollBar>(*this, "scHLegInh");
    scVLegAbb = LayoutComponent<vcl::TScrollBar>(*this, "scVLegAbb");
    scHLegAbb = LayoutComponent<vcl::TScrollBar>(*this, "scHLegAbb");
    scVLegReg = LayoutComponent<vcl::TScrollBar>(*this, "scVLegReg");
    scHLegReg = LayoutComponent<vcl::TScrollBar>(*this, "scHLegReg");
    scVLegTab = LayoutComponent<vcl::TScrollBar>(*this, "scVLegTab");
    scHLegTab = LayoutComponent<vcl::TScrollBar>(*this, "scHLegTab");
    LoadResourceIcon("MAINICON", *Icon());
    SetMessageHandler(WM_INSTANCEQUERY, this, &T_Main::WMInstanceQuery);
    SetMessageHandler(WM_LINKHOVER, this, &T_Main::WMLinkHover);
    _Main = this;
}

T_Main::~T_Main()
{
    if (_Main == this)
        _Main = nullptr;
}

win::RECT MainWindowBounds(int x, int y, int width, int height, int screenWidth, int screenHeight)
{
    // A size below the smallest window (a damaged setting) is raised to it.
    const int w = std::min(std::max(width, kMinMainWidth), screenWidth);
    const int h = std::min(std::max(height, kMinMainHeight), screenHeight);
    auto place = [](int p, int size, int screen) { return p < 0 ? 0 : p + size > screen ? screen - size : p; };
    const int left = place(x, w, screenWidth);
    const int top = place(y, h, screenHeight);
    return {left, top, left + w, top + h};
}

void T_Main::PlaceWindow(int width, int height)
{
    SetBoundsRect(MainWindowBounds(Left(), Top(), width, height, vcl::Screen()->Width(), vcl::Screen()->Height()));
    SetWindowState(Options.MaxSize ? vcl::wsMaximized : vcl::wsNormal);
    SetShowHint(Options.ShowQuickHelp);
}

void T_Main::FormCreate(vcl::TObject*)
{
    MainHandle = Handle();
    SplashPending = true;

    vcl::TApplication* app = vcl::Application();
    app->SetHintPause(800);
    app->OnIdle = [this](vcl::TObject* sender, bool& done) { AppIdle(sender, done); };

    Options = ReadOptions(*IniFile);
    Language = ReadLanguage(*IniFile);
    const int width = IniFile->ReadInteger(kSettingsSection, key::Width, kDesignWidth);
    const int height = IniFile->ReadInteger(kSettingsSection, key::Height, kDesignHeight);
    PlaceWindow(width, height);

    // The notebook is not there yet: the bar shows the pages without one.
    CreatePageBar(
        TPageBarBox{[this] { return pbLaeufer->Canvas(); },
                    [this] { return win::SIZE{pbLaeufer->Width(), pbLaeufer->Height()}; },
                    [this](int16_t cursor) { pbLaeufer->SetCursor(cursor); }},
        TPageBarNotebook{}, kPageCount, 0, LoadProgramText(kPageBarCaptionsText));

    SetCaption(LoadProgramText(kMainCaptionText));
    legend::LegendStartup();

    pbBild->Canvas()->Font()->SetPixelsPerInch(vcl::kScreenPixelsPerInch);
    vcl::TControlStyle style = pbBild->ControlStyle();
    pbBild->SetControlStyle(style.Include(vcl::csOpaque));

    OpenData();

    const std::string help = FindDataFile(std::string(BaseName) + ".hlp", ExeDir + LangDir, CdDir + LangDir);
    app->SetHelpFile(help);

    SetUpIllustrationPage();
    Ready = true;
}

void T_Main::OpenData()
{
    LoadProgramCursors();
    OpenMainData(FindAtlasFileNames(ExeDir, CdDir, LangDir),
                 [](const std::exception& e) { vcl::Application()->HandleException(e); });
    // The views exist whatever could be read: every pane can rely on them.
    CreateMainLegends({pbLegInh, scVLegInh, scHLegInh}, {pbLegAbb, scVLegAbb, scHLegAbb},
                      {pbLegReg, scVLegReg, scHLegReg}, {pbLegTab, scVLegTab, scHLegTab}, MainHandle);
}

void T_Main::FormShow(vcl::TObject*)
{
    Repaint();
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Main::FormCloseQuery(vcl::TObject*, bool& canClose)
{
    canClose = !Options.AskOnClose || QuestionBox(LoadProgramText(kCloseQuestionText));
}

void T_Main::FormClose(vcl::TObject*, vcl::TCloseAction& action)
{
    action = vcl::caFree;
}

void T_Main::pmBeendenClick(vcl::TObject*)
{
    Close();
}

void T_Main::pbLaeuferPaint(vcl::TObject*)
{
    PaintPageBar();
}

void T_Main::AppIdle(vcl::TObject*, bool&)
{
    IllustrationIdle();
    if (!SplashPending)
        return;
    SplashPending = false;
    if (_Startbild) {
        _Startbild->Close();
        _Startbild->Free();
    }
    if (!Visible())
        Show();
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Main::FormDestroy(vcl::TObject*)
{
    Ready = false;
    vcl::Application()->OnIdle = nullptr;
    // Each step on its own: one that fails must not keep the others from
    // freeing what they hold.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    step([] { FreePageBar(); });
    step([] { legend::LegendShutdown(); });
    step([] { CloseAtlasData(); });
    step([] { FreeMainLegends(); });
    step([] {
        if (_Startbild)
            _Startbild->Close();
    });
    step([] { vcl::Application()->HelpCommand(vcl::HELP_QUIT, 0); });
}

void T_Main::WMInstanceQuery(vcl::TMessage& msg)
{
    vcl::Application()->Restore();
    BringToFront();
    msg.Result = kInstanceAnswer;
}

void T_Main::WMLinkHover(vcl::TMessage&)
{
}

} // namespace zafirel
