/*
 * Turns a help request into a visible window or a message box. Command reads the file, has
 * HelpFileText convert it and hands the result to one THelpWindow, which is made on the first
 * success and reused from then on.
 */
#include "platform/vcl/HelpEngine.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/HelpText.h"
#include "platform/vcl/HelpWindow.h"

#include "platform/kernel/File.h"
#include "platform/user/MessageBox.h"

namespace vcl {

namespace {

// Larger help files are not read.
constexpr size_t kMaxHelpFile = 16u << 20;

void Say(const std::string& text)
{
    win::MessageBox(nullptr, text.c_str(), "Help", win::MB_OK | win::MB_ICONEXCLAMATION);
}

// "C:\docs\app.txt" gives "app.txt"; a path without a separator comes back whole.
std::string FileName(const std::string& path)
{
    size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

THelpEngine::THelpEngine() = default;

// Defined here, where THelpWindow is a complete type, because the unique_ptr has to delete it.
THelpEngine::~THelpEngine() = default;

THelpWindow* THelpEngine::Window() const
{
    // A hidden window still exists but is reported as nullptr.
    return window_ && window_->Visible() ? window_.get() : nullptr;
}

bool THelpEngine::Command(const std::string& helpFile, win::UINT command, intptr_t data)
{
    // Handled before the file name is looked at, so quitting works without a help file and
    // succeeds without a window.
    if (command == HELP_QUIT) {
        if (window_)
            window_->Hide();
        return true;
    }
    if (helpFile.empty()) {
        Say("No help file has been named.");
        return false;
    }
    std::optional<std::string> bytes = kernel::ReadWholeFile(helpFile, kMaxHelpFile);
    if (!bytes) {
        Say("Cannot find the help file \"" + helpFile + "\".");
        return false;
    }
    std::optional<std::string> text = HelpFileText(*bytes);
    if (!text) {
        Say("The help file \"" + helpFile + "\" cannot be shown: it is neither text nor HTML.");
        return false;
    }
    // Made without an owner, so window_ alone owns it.
    if (!window_)
        window_ = std::make_unique<THelpWindow>(nullptr);
    // An application titled "Editor" showing "C:\docs\app.txt" gets "Editor - Help - app.txt".
    std::string title = Application()->Title().empty() ? "Help" : Application()->Title() + " - Help";
    window_->ShowText(title + " - " + FileName(helpFile), *text);
    return true;
}

} // namespace vcl
