/*
 * Builds the main window, starts the program's data and takes both down again. The constructor
 * ties handler names to methods, loads the layout and then resolves the named components into the
 * fields, which everything afterwards dereferences. FormCreate relies on those fields: it reads
 * the settings, places the window, creates the page bar, opens the atlas data, fills the pages and
 * raises Ready near its end. The first idle call afterwards removes the splash window and shows
 * the form. FormDestroy lowers Ready, detaches the idle and hint callbacks and releases the shared
 * data step by step.
 */
#include "pages/Main.h"

#include "pages/ContentsPage.h"
#include "pages/MainData.h"
#include "pages/MainLegends.h"
#include "pages/PageBar.h"
#include "pages/TablesPage.h"
#include "pages/ZoomKnob.h"
#include "windows/FormResource.h"
#include "windows/Frage.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "controls/ButtonGlyphs.h"
#include "controls/KSButton.h"
#include "data/AtlasFiles.h"
#include "data/AtlasLanguage.h"
#include "data/Notes.h"
#include "data/Texts.h"
#include "legend/LegendModule.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/PrintDialog.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/StringGrid.h"
#include "platform/vcl/TabSet.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/ScrollBar.h"
#include "resources/ResourceArt.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace zafirel {

// Null until a constructor has run to its end, and null again once that window is destroyed.
T_Main* _Main = nullptr;

namespace {

// Has to agree with the page numbers 0 to 3 in Main.h.
constexpr int kPageCount = 4;
// Numbers of texts fetched with LoadText, not the texts themselves.
constexpr int kPageBarCaptionsText = 400;
constexpr int kIndexLabelText = 405;
constexpr int kGlossaryLabelText = 406;
constexpr int kCloseQuestionText = 103;
// The size used when the settings hold no width or height.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;

} // namespace

T_Main::T_Main(vcl::TComponent* owner) : vcl::TForm(owner)
{
    RegisterZoomKnobLayoutClass();
    // The table is handed to LoadFormResource, so each Add, including those made by the
    // Add...Handlers methods, has to come before that call.
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormCreate", this, &T_Main::FormCreate);
    handlers.Add("FormShow", this, &T_Main::FormShow);
    handlers.Add("FormCloseQuery", this, &T_Main::FormCloseQuery);
    handlers.Add("FormClose", this, &T_Main::FormClose);
    handlers.Add("FormDestroy", this, &T_Main::FormDestroy);
    handlers.Add("FormResize", this, &T_Main::FormResize);
    handlers.Add("pmBeendenClick", this, &T_Main::pmBeendenClick);
    handlers.Add("pbLaeuferPaint", this, &T_Main::pbLaeuferPaint);
    handlers.Add("pbLaeuferMouseMove", this, &T_Main::pbLaeuferMouseMove);
    handlers.Add("pbLaeuferMouseUp", this, &T_Main::pbLaeuferMouseUp);
    handlers.Add("nbZafirelPageChanged", this, &T_Main::nbZafirelPageChanged);
    handlers.Add("pbBildPaint", this, &T_Main::pbBildPaint);
    handlers.Add("pbBildMouseDown", this, &T_Main::pbBildMouseDown);
    handlers.Add("pbBildMouseMove", this, &T_Main::pbBildMouseMove);
    handlers.Add("pbBildMouseUp", this, &T_Main::pbBildMouseUp);
    handlers.Add("paZoomMouseDown", this, &T_Main::paZoomMouseDown);
    handlers.Add("paZoomMouseMove", this, &T_Main::paZoomMouseMove);
    handlers.Add("paZoomMouseUp", this, &T_Main::paZoomMouseUp);
    handlers.Add("ubZoomMouseUp", this, &T_Main::ubZoomMouseUp);
    handlers.Add("ubEndpunkteClick", this, &T_Main::ubEndpunkteClick);
    handlers.Add("ubBeschriftungsLeisteClick", this, &T_Main::ubBeschriftungsLeisteClick);
    handlers.Add("pmBeschriftungClick", this, &T_Main::pmBeschriftungClick);
    AddNavigationHandlers(handlers);
    AddCollectionHandlers(handlers);
    AddLegendPaneHandlers(handlers);
    AddOutputHandlers(handlers);
    AddNotesHandlers(handlers);
    AddContentsHandlers(handlers);
    AddTablesHandlers(handlers);
    AddLabelListHandlers(handlers);
    AddIndexHandlers(handlers);
    AddQuizHandlers(handlers);
    AddOptionsHandlers(handlers);
    AddStripHandlers(handlers);
    AddWindroseHandlers(handlers);
    AddMenuHandlers(handlers);
    LoadFormResource(*this, "Main.txt", handlers);
    // The component fields are null up to here. The glyph calls below dereference two of them, so
    // they cannot move above this line.
    FindLayoutComponents();
    LoadResourceIcon("MAINICON", *Icon());
    LoadButtonGlyph(*sbQuizNext, "SBQUIZNEXT");
    LoadButtonGlyph(*sbQuizBeenden, "SBQUIZEND");
    SetMessageHandler<&T_Main::WMInstanceQuery>(WM_INSTANCEQUERY, this);
    SetMessageHandler<&T_Main::WMLinkHover>(WM_LINKHOVER, this);
    SetMessageHandler<&T_Main::WMGetMinMaxInfo>(win::WM_GETMINMAXINFO, this);
    // Set last, so that code reaching the window through _Main finds the components and message
    // handlers in place.
    _Main = this;
}

void T_Main::FindLayoutComponents()
{
    // The class asked for comes from the field's own declaration: for laReg, decltype(*field) is
    // vcl::TLabel& and the reference is stripped. Changing a field's type in Main.h therefore also
    // changes the type looked up here.
    auto find = [this](auto*& field, const char* name) {
        field = LayoutComponent<std::remove_reference_t<decltype(*field)>>(*this, name);
    };
// The field's name doubles as the component's name in the layout, so a field cannot be renamed
// without renaming the component too.
#define ZF_FIND(name) find(name, #name)
    ZF_FIND(ubMenu);
    ZF_FIND(pbLaeufer);
    ZF_FIND(nbZafirel);

    ZF_FIND(pbInh);
    ZF_FIND(laHauptKap);
    ZF_FIND(ubHauptKapitel);
    ZF_FIND(ubIconInhLeft);
    ZF_FIND(ubIconInhRight);
    ZF_FIND(shLegInh);
    ZF_FIND(pbLegInh);
    ZF_FIND(dgKapitel);
    ZF_FIND(paClearKapitel);
    ZF_FIND(dgIconInh);
    ZF_FIND(scVLegInh);
    ZF_FIND(scHLegInh);

    ZF_FIND(shLegAbb);
    ZF_FIND(shAbbBildL);
    ZF_FIND(shAbbBildR);
    ZF_FIND(pbLegAbb);
    ZF_FIND(pbStrich);
    ZF_FIND(pbBild);
    ZF_FIND(beAbbB1);
    ZF_FIND(beAbbB2);
    ZF_FIND(beAbbB3);
    ZF_FIND(beAbbB4);
    ZF_FIND(ubEndpunkte);
    ZF_FIND(ubBeschriftung);
    ZF_FIND(ubBeschriftungsLeiste);
    ZF_FIND(ubZoom);
    ZF_FIND(ubTab);
    ZF_FIND(ubNotiz);
    ZF_FIND(pbWindrose);
    ZF_FIND(ubBack);
    ZF_FIND(ubAbbNext);
    ZF_FIND(ubAbbPrev);
    ZF_FIND(scHLegAbb);
    ZF_FIND(scVLegAbb);
    ZF_FIND(dgRundum);
    ZF_FIND(paQuiz);
    ZF_FIND(sbQuizNext);
    ZF_FIND(sbQuizBeenden);
    ZF_FIND(laQuiz2);
    ZF_FIND(laQuizAnz);
    ZF_FIND(laQuiz1);
    ZF_FIND(paZoom);
    ZF_FIND(paRichtig);
    ZF_FIND(dgFocus);

    ZF_FIND(shLegReg);
    ZF_FIND(pbLegReg);
    ZF_FIND(laReg);
    ZF_FIND(laGlos);
    ZF_FIND(edReg);
    ZF_FIND(dgReg);
    ZF_FIND(lbSiehe);
    ZF_FIND(ubIconRegLeft);
    ZF_FIND(dgIconReg);
    ZF_FIND(ubIconRegRight);
    ZF_FIND(scVLegReg);
    ZF_FIND(scHLegReg);
    ZF_FIND(edGlos);
    ZF_FIND(dgGlos);
    ZF_FIND(meGlos);
    ZF_FIND(nbAPS);
    ZF_FIND(laAbk);
    ZF_FIND(laPrae);
    ZF_FIND(laSuff);
    ZF_FIND(sgAbk);
    ZF_FIND(sgPrae);
    ZF_FIND(sgSuff);
    ZF_FIND(tsAPS);

    ZF_FIND(dgTab);
    ZF_FIND(dgIconTab);
    ZF_FIND(shLegTab);
    ZF_FIND(pbLegTab);
    ZF_FIND(scVLegTab);
    ZF_FIND(scHLegTab);

    ZF_FIND(pmMenu);
    ZF_FIND(pmInhalt);
    ZF_FIND(pmAbbildung);
    ZF_FIND(pmRegister);
    ZF_FIND(pmTabellen);
    ZF_FIND(pmT0);
    ZF_FIND(pmKapitel);
    ZF_FIND(pmSammlung);
    ZF_FIND(pmNotiz);
    ZF_FIND(pmNotizBearbeiten);
    ZF_FIND(pmNotizUebersicht);
    ZF_FIND(pmNotizLoeschen);
    ZF_FIND(pmGeheZu);
    ZF_FIND(pmT1);
    ZF_FIND(pmNaechste);
    ZF_FIND(pmVorherige);
    ZF_FIND(pmChronik);
    ZF_FIND(pmWindrose);
    ZF_FIND(pmAnsicht);
    ZF_FIND(pmTabelle);
    ZF_FIND(pmT2);
    ZF_FIND(pmEndpunkte);
    ZF_FIND(pmBeschriftung);
    ZF_FIND(pmBeschriftungsLeiste);
    ZF_FIND(pmT4);
    ZF_FIND(pm100);
    ZF_FIND(pm200);
    ZF_FIND(pmQuiz);
    ZF_FIND(pmT3);
    ZF_FIND(pmKopieren);
    ZF_FIND(pmDrucken);
    ZF_FIND(pmT5);
    ZF_FIND(pmOptionen);
    ZF_FIND(pmHilfe);
    ZF_FIND(pmT6);
    ZF_FIND(pmBeenden);
    ZF_FIND(pmHauptkapitel);
    ZF_FIND(pmEdit);
    ZF_FIND(pAusschneiden);
    ZF_FIND(pKopieren);
    ZF_FIND(pEinfuegen);
    ZF_FIND(pLoeschen);
    ZF_FIND(pmRechts);
    ZF_FIND(PrintDialog);
#undef ZF_FIND
    // Array elements cannot go through ZF_FIND, which would turn the index expression into the
    // name. The components count from 1 and the array from 0: pmHK[0] takes pmHK1 and pmHK[10]
    // takes pmHK11.
    for (int i = 0; i < kMainChapters; ++i)
        find(pmHK[i], ("pmHK" + std::to_string(i + 1)).c_str());
}

T_Main::~T_Main()
{
    // Cleared only when it points to this window, so that a pointer to another instance survives.
    if (_Main == this)
        _Main = nullptr;
}

// Example on a 1024 by 768 screen: x 700, y 100, width 500, height 900. The width is raised to 640
// and the height cut to 768. The right edge would be at 1340, so left becomes 1024 - 640 = 384;
// the bottom would be at 868, so top becomes 0.
win::RECT MainWindowBounds(int x, int y, int width, int height, int screenWidth, int screenHeight)
{
    // A size below the smallest window (a damaged setting) is raised to it.
    const int w = std::min(std::max(width, kMinMainWidth), screenWidth);
    // The screen limit is applied last and wins over the minimum: on a screen 400 high the window
    // is 400 high, not 480.
    const int h = std::min(std::max(height, kMinMainHeight), screenHeight);
    // The size is already held to the screen, so screen - size cannot be negative.
    auto place = [](int p, int size, int screen) { return p < 0 ? 0 : p + size > screen ? screen - size : p; };
    const int left = place(x, w, screenWidth);
    const int top = place(y, h, screenHeight);
    return {left, top, left + w, top + h};
}

// Reads Options, which must be loaded first. The position is the form's current one; only the size
// is passed in.
void T_Main::PlaceWindow(int width, int height)
{
    SetBoundsRect(MainWindowBounds(Left(), Top(), width, height, vcl::Screen()->Width(), vcl::Screen()->Height()));
    SetWindowState(Options.MaxSize ? vcl::wsMaximized : vcl::wsNormal);
    SetShowHint(Options.ShowQuickHelp);
}

void T_Main::FormCreate(vcl::TObject*)
{
    MainHandle = Handle();
    // Makes the first AppIdle call finish the start.
    SplashPending = true;

    vcl::TApplication* app = vcl::Application();
    app->SetHintPause(800);
    app->OnIdle = [this](vcl::TObject* sender, bool& done) { AppIdle(sender, done); };
    app->OnActivate = [this](vcl::TObject* sender) { AppActivate(sender); };
    app->OnShowHint = [this](std::string& text, bool& canShow, vcl::THintInfo& info) {
        AppShowHint(text, canShow, info);
    };

    Options = ReadOptions(*IniFile);
    Language = ReadLanguage(*IniFile);
    const int width = IniFile->ReadInteger(kSettingsSection, key::Width, kDesignWidth);
    const int height = IniFile->ReadInteger(kSettingsSection, key::Height, kDesignHeight);
    PlaceWindow(width, height);

    // The page bar reaches the form only through these callbacks. Size and page are asked for at
    // each call, so it follows a resize or page change without being told. The callbacks hold this
    // window, so the bar must be freed before its components go.
    CreatePageBar(
        TPageBarBox{[this] { return pbLaeufer->Canvas(); },
                    [this] { return win::SIZE{pbLaeufer->Width(), pbLaeufer->Height()}; },
                    [this](int16_t cursor) { pbLaeufer->SetCursor(cursor); }},
        TPageBarNotebook{[this] { return nbZafirel->PageCount(); }, [this] { return nbZafirel->PageIndex(); },
                         [this](int page) { nbZafirel->SetPageIndex(page); }},
        kPageCount, kContentsPage, LoadText(kPageBarCaptionsText));

    LocalizeMainMenus();
    laReg->SetCaption(LoadText(kIndexLabelText));
    laGlos->SetCaption(LoadText(kGlossaryLabelText));
    UpdateCaption(kContentsPage);
    ArrangeControls(this);
    legend::LegendStartup();
    nbZafirel->SetPageIndex(kContentsPage);

    pbBild->Canvas()->Font()->SetPixelsPerInch(vcl::kScreenPixelsPerInch);
    // An opaque control promises to paint its whole area, so the background is not erased beneath
    // it first, which would flicker.
    vcl::TControlStyle style = pbBild->ControlStyle();
    pbBild->SetControlStyle(style.Include(vcl::csOpaque));
    // The label list and the chapter list draw in their own fonts.
    dgRundum->Canvas()->SetFont(*dgRundum->Font());
    dgKapitel->Canvas()->SetFont(*dgKapitel->Font());

    OpenData();

    // Hands a read error to the application's handler instead of letting it end FormCreate, so the
    // remaining pages are still loaded.
    const auto report = [](const std::exception& e) { vcl::Application()->HandleException(e); };
    LoadContentsFiles(report);
    // The new lists are read completely before InstallSearchLists begins; an exception while
    // reading leaves the installed ones untouched.
    InstallSearchLists(OpenSearchLists(LangDir));
    LoadAbbreviationFile(report);
    LoadTableFile();

    // No separator is added between the directory parts, so the strings have to bring their own.
    const std::string help = FindDataFile(std::string(BaseName) + ".hlp", ExeDir + LangDir, CdDir + LangDir);
    app->SetHelpFile(help);
    OpenNotesFile();

    UseLowColorSideBar();
    SetUpIllustrationPage();
    // Raised only after the data and the illustration page are set up, and before the first
    // chapter is shown.
    Ready = true;
    ShowFirstChapter();
}

// Each braced group names one page's paint box, vertical scroll bar, horizontal scroll bar and
// frame shape, with the groups in notebook order. Both scroll bars have the same type, so the
// compiler would not notice them swapped.
void T_Main::OpenData()
{
    LoadProgramCursors();
    OpenMainData(FindAtlasFileNames(ExeDir, CdDir, LangDir),
                 [](const std::exception& e) { vcl::Application()->HandleException(e); });
    // The views exist whatever could be read: every pane can rely on them.
    CreateMainLegends({pbLegInh, scVLegInh, scHLegInh, shLegInh}, {pbLegAbb, scVLegAbb, scHLegAbb, shLegAbb},
                      {pbLegReg, scVLegReg, scHLegReg, shLegReg}, {pbLegTab, scVLegTab, scHLegTab, shLegTab},
                      MainHandle);
    ResetLegendDragState();
}

void T_Main::FormShow(vcl::TObject*)
{
    Repaint();
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Main::FormCloseQuery(vcl::TObject*, bool& canClose)
{
    // With AskOnClose off the question is skipped and closing is allowed at once.
    canClose = !Options.AskOnClose || QuestionBox(LoadText(kCloseQuestionText));
}

void T_Main::FormClose(vcl::TObject*, vcl::TCloseAction& action)
{
    // Closing destroys the form rather than hiding it, which leads on to FormDestroy.
    action = vcl::caFree;
}

void T_Main::pmBeendenClick(vcl::TObject*)
{
    // Goes through Close so that FormCloseQuery can still refuse.
    Close();
}

void T_Main::AppIdle(vcl::TObject*, bool&)
{
    // Runs at every idle call; what follows the SplashPending test runs once.
    IllustrationIdle();
    if (!SplashPending)
        return;
    // Cleared before the work below, so that an idle call arriving during it, for instance while a
    // message box is open, does not start it again.
    SplashPending = false;
    if (_Startbild) {
        _Startbild->Close();
        _Startbild->Free();
    }
    if (!Visible())
        Show();
    vcl::Screen()->SetCursor(vcl::crDefault);
    // Comes last so that a message appears over the visible main window and not behind the splash.
    ReportNotesDamage();
}

void T_Main::FormDestroy(vcl::TObject*)
{
    Ready = false;
    // Both callbacks capture this window and could otherwise run while the data below is being
    // freed.
    vcl::Application()->OnIdle = nullptr;
    vcl::Application()->OnShowHint = nullptr;
    // Each step on its own: one that fails must not keep the others from
    // freeing what they hold.
    auto step = [](auto&& f) {
        // Exceptions are swallowed on purpose: teardown goes on with the next step and nothing is
        // reported.
        try {
            f();
        } catch (...) {
        }
    };
    step([] { FreePageBar(); });
    step([] { legend::LegendShutdown(); });
    step([] { CloseAtlasData(); });
    step([] { FreeMainLegends(); });
    step([] { FreeContentsPage(); });
    step([] { FreeChapterIndex(); });
    step([] { FreeTableList(); });
    step([this] { FreeSearchLists(); });
    step([] {
        if (_Startbild)
            _Startbild->Close();
    });
    // Tells Windows Help that this program no longer needs it.
    step([] { vcl::Application()->HelpCommand(vcl::HELP_QUIT, 0); });
    step([] { CloseNotes(); });
}

void T_Main::WMInstanceQuery(vcl::TMessage& msg)
{
    // A minimized application is restored first, since raising the form alone would not bring it
    // back.
    vcl::Application()->Restore();
    BringToFront();
    // The distinct non-zero answer sets this program apart from a window that does not know the
    // message, for which Windows' default handling returns 0.
    msg.Result = kInstanceAnswer;
}

void T_Main::WMLinkHover(vcl::TMessage&)
{
}

} // namespace zafirel
