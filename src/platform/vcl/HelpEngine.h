#pragma once
// The help engine behind Application's HelpContext and HelpCommand: it
// shows the help file in a help window when the file is text or HTML, and
// says plainly in a message box when it cannot (no file, or another format).

#include "platform/user/UserTypes.h"

#include <memory>
#include <string>

namespace vcl {

class THelpWindow;

class THelpEngine {
public:
    THelpEngine();
    ~THelpEngine();

    // HELP_QUIT closes the help window; any other command shows the file.
    // False when nothing could be shown.
    bool Command(const std::string& helpFile, win::UINT command, intptr_t data);
    // The help window while it is open, else nullptr.
    THelpWindow* Window() const;

private:
    std::unique_ptr<THelpWindow> window_;
};

} // namespace vcl
