// The application: Run and its idle handling, the error box for exceptions
// and the help engine.

#include "ControlTestSupport.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HelpText.h"
#include "platform/vcl/HelpWindow.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Inspection.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/VirtualKeys.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;
using Strings = std::vector<std::string>;

// The captions of the visible top-level windows, front first.
Strings VisibleWindows()
{
    Strings out;
    for (const auto& w : zf::user::InspectWindows()) {
        // Hidden windows are left out, so an empty list is possible and callers must check before
        // they use front().
        if (w.visible)
            out.push_back(w.caption);
    }
    return out;
}

class ApplicationTest : public ControlTest {
protected:
    void TearDown() override
    {
        // The application object outlives each test, while the handlers capture locals of the test
        // body, which are gone by now. They are cleared before the base class tears down, so that
        // nothing it triggers can call them.
        Application()->OnIdle = nullptr;
        Application()->OnException = nullptr;
        Application()->SetTitle("");
        ControlTest::TearDown();
    }
};

class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent* owner) : TForm(owner)
    {
        SetCaption("Main");
        SetBounds(100, 100, 300, 200);
        // The form is passed as owner and so frees the box; SetParent is what makes it a child
        // shown on the form. At 50 x 50 it takes the clicks the tests send to its client point
        // 5,5.
        box = new TPaintBox(this);
        box->SetName("pbThrow");
        box->SetBounds(10, 10, 50, 50);
        box->SetParent(this);
    }
    TPaintBox* box;
};

TEST_F(ApplicationTest, RunShowsTheMainFormRunsIdleAndEndsWhenTheMainFormCloses)
{
    TMainForm* main = nullptr;
    Application()->CreateForm(main);
    ASSERT_EQ(Application()->MainForm(), main);
    Strings log;
    main->OnShow = [&](TObject*) { log.push_back("show"); };
    main->OnDestroy = [&](TObject*) { log.push_back("destroy"); };
    int idles = 0;
    Application()->OnIdle = [&](TObject*, bool& done) {
        ++idles;
        // Setting done tells the application that idle work is finished, so it may wait for the
        // next message.
        done = true;
    };
    // The step is registered before Run because Run does not return until the form has closed. It
    // logs "?" if the form is not visible or no idle call has come yet.
    Then([&] {
        log.push_back(main->Visible() && idles > 0 ? "idle with the form up" : "?");
        // The close is posted, not sent, so the step returns before the form begins to go away.
        win::PostMessage(main->Handle(), win::WM_CLOSE, 0, 0);
    });
    Application()->Run();
    EXPECT_EQ(log, (Strings{"show", "idle with the form up", "destroy"}));
    // Closing freed the form, so main dangles from here on and only the application's own pointer
    // is checked.
    EXPECT_EQ(Application()->MainForm(), nullptr);
}

TEST_F(ApplicationTest, TheMainFormsApplicationEventsGoWithIt)
{
    // The main form hangs its handlers on the application; a form made after
    // it was freed must not call them (they reach into the freed window).
    TMainForm* main = nullptr;
    Application()->CreateForm(main);
    Strings log;
    // The handlers are set while the main form exists, and that ties them to it: freeing the form
    // must clear them, although they were assigned on the application.
    Application()->OnActivate = [&log](TObject*) { log.push_back("activate"); };
    Application()->OnDeactivate = [&log](TObject*) { log.push_back("deactivate"); };
    Application()->OnIdle = [&log](TObject*, bool&) { log.push_back("idle"); };
    main->Show();
    Pump();
    EXPECT_EQ(log, Strings{"activate"});
    main->Free();
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Clearing at the start of each round drops the earlier "activate" and whatever freeing
        // the main form may have logged, so only calls caused by the later form would show.
        log.clear();
        auto* later = new TForm(nullptr);
        later->SetBounds(100, 100, 200, 100);
        later->Show();
        Pump();
        later->Free();
        Pump();
        EXPECT_EQ(log, Strings{}) << "cycle " << cycle;
    }
    EXPECT_FALSE(Application()->OnActivate);
    EXPECT_FALSE(Application()->OnIdle);
}

TEST_F(ApplicationTest, ProcessMessagesHandlesWhatWaitsThenReturnsWithoutIdling)
{
    TMainForm form(nullptr);
    // This creates the window without showing the form; the posts below need a handle to go to.
    form.HandleNeeded();
    constexpr win::UINT kStep = win::WM_USER + 7;
    Strings log;
    form.SetMessageHandler(kStep, TMessageHandler([&](TMessage& msg) {
        log.push_back("step " + std::to_string(msg.WParam));
        // What a handler posts is handled in the same call.
        if (msg.WParam == 1)
            win::PostMessage(form.Handle(), kStep, 3, 0);
    }));
    Application()->OnIdle = [&](TObject*, bool&) { log.push_back("idle"); };
    win::PostMessage(form.Handle(), kStep, 1, 0);
    win::PostMessage(form.Handle(), kStep, 2, 0);
    const uint64_t before = kernel::Clock::Now();
    Application()->ProcessMessages();
    // Step 3 is posted while step 1 is being handled, so it queues behind step 2. An "idle" entry
    // here would mean that ProcessMessages had run the idle handler.
    EXPECT_EQ(log, (Strings{"step 1", "step 2", "step 3"}));
    EXPECT_EQ(kernel::Clock::Now(), before) << "no wait";
    Application()->ProcessMessages();
    EXPECT_EQ(log.size(), 3u) << "nothing left, nothing done";
}

TEST_F(ApplicationTest, AnExceptionInAHandlerShowsTheErrorBoxAndTheProgramGoesOn)
{
    Application()->SetTitle("Zafirel");
    TMainForm* main = nullptr;
    Application()->CreateForm(main);
    main->box->OnClick = [](TObject*) { throw EConvertError("'12x' is not a valid integer value"); };
    Strings seen;
    // The steps run in order inside Run: click the box, look at the error box and dismiss it,
    // click again with OnException set, then close the form. The second step has to run while the
    // error box is still open.
    Then([&] {
        win::POINT p = main->box->ClientToScreen({5, 5});
        PostClick(p.x, p.y);
    });
    Then([&] {
        seen = VisibleWindows();
        PostKey(win::VK_RETURN, "\r");
    });
    Then([&] {
        seen.push_back(VisibleWindows().front());
        // OnException takes over; EAbort is silent either way.
        Application()->OnException = [&seen](TObject*, const std::exception& e) { seen.push_back(e.what()); };
        main->box->OnClick = [](TObject*) { throw Exception("handled"); };
        win::POINT p = main->box->ClientToScreen({5, 5});
        // Both clicks hit the same point, so a second of clock time is put between them; closer
        // together they could count as a double click.
        kernel::Clock::Advance(1000);
        PostClick(p.x, p.y);
    });
    Then([&] { win::PostMessage(main->Handle(), win::WM_CLOSE, 0, 0); });
    Application()->Run();
    // The list taken while the error box is up can hold several captions, so the count has only a
    // lower bound and "handled" is looked up from the back.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "Zafirel");
    EXPECT_EQ(seen[1], "Main");
    EXPECT_EQ(seen.back(), "handled");
}

TEST(HelpText, FormatsAreTextHtmlOrRefused)
{
    EXPECT_EQ(DetectHelpFormat("Zafirel help\r\nPage one\r\n"), THelpFormat::Text);
    EXPECT_EQ(DetectHelpFormat("  <HTML><body>x</body></HTML>"), THelpFormat::Html);
    // The length is given explicitly because the data contains a zero byte, at which a plain C
    // string would end.
    EXPECT_EQ(DetectHelpFormat(std::string("?_\x03\0\x01hlp", 8)), THelpFormat::Unknown);
    // The title and each block stand apart by a blank line, br and li give a single line break,
    // and runs of spaces shrink to one. Style, script and comments vanish. Entities become single
    // bytes: &ouml; is F6, &#65; is A and &#x42; is B. The expected literal is split after DF
    // because the e that follows would be read as another hex digit.
    EXPECT_EQ(HtmlToText("<html><head><title>Hilfe</title><style>p{}</style></head><body>"
                         "<h1>Gr&ouml;&szlig;e</h1><p>Eine   Zeile<br>und&nbsp;noch &amp; mehr &#65;&#x42;</p>"
                         "<!-- not shown --><script>x</script><ul><li>eins<li>zwei</ul></body></html>"),
              "Hilfe\n\nGr\xF6\xDF" "e\n\nEine Zeile\nund\xA0noch & mehr AB\n\neins\nzwei");
    // Both CR LF and a form feed come out as one line feed.
    EXPECT_EQ(HelpFileText("a\r\nb\fc").value(), "a\nb\nc");
    EXPECT_FALSE(HelpFileText(std::string("\0\0", 2)).has_value());
}

TEST_F(ApplicationTest, HelpShowsATextFileAndSaysWhenItCannot)
{
    std::string dir = std::string(ZF_BUILD_DIR) + "/test-runtime";
    std::string textFile = dir + "/forms-help.txt";
    std::string binaryFile = dir + "/forms-help.hlp";
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the help engine opens it.
    std::ofstream(textFile) << "Zafirel\nHow to use the atlas.\n";
    std::ofstream(binaryFile, std::ios::binary) << std::string("?_\x03\0binary", 10);

    Application()->SetHelpFile(textFile);
    EXPECT_TRUE(Application()->HelpContext(1));
    THelpWindow* help = nullptr;
    for (int i = 0; i < Screen()->FormCount(); ++i) {
        if (auto* w = dynamic_cast<THelpWindow*>(Screen()->Forms(i)))
            help = w;
    }
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(help->Text(), "Zafirel\nHow to use the atlas.\n");
    // Quitting help only hides the window; the pointer is used again on the next line, so the form
    // must still exist.
    EXPECT_TRUE(Application()->HelpCommand(HELP_QUIT, 0));
    EXPECT_FALSE(help->Visible());

    Strings boxes;
    Application()->SetHelpFile(binaryFile);
    // HelpContext does not return until its message box is closed, so the step that presses Return
    // must be registered before the call.
    Then([&] {
        boxes = VisibleWindows();
        PostKey(win::VK_RETURN, "\r");
    });
    EXPECT_FALSE(Application()->HelpContext(1));
    Application()->SetHelpFile(dir + "/missing.txt");
    Then([&] {
        boxes.push_back(VisibleWindows().empty() ? "" : VisibleWindows().front());
        PostKey(win::VK_RETURN, "\r");
    });
    EXPECT_FALSE(Application()->HelpContext(1));
    // The first step stores every visible caption and the second adds one. A total of two
    // therefore also proves that the box was the only visible window the first time.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Help");
    EXPECT_EQ(boxes[1], "Help");
    std::remove(textFile.c_str());
    std::remove(binaryFile.c_str());
    // The help file is a setting of the shared application that TearDown does not reset, so it is
    // cleared here.
    Application()->SetHelpFile("");
}

} // namespace
} // namespace zf::test
