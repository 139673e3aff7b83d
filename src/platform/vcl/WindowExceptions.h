#pragma once
// What a control's window procedure does with an exception that its message
// handlers let out: the handler installed here shows it (the application's
// error box) and the message counts as handled. Without a handler, and for
// exceptions not derived from std::exception (notices that procedures send
// each other), the exception travels on to whoever sent the message.

#include <exception>
#include <functional>

namespace vcl {

std::function<void(const std::exception& e)>& WindowExceptionHandler();

} // namespace vcl
