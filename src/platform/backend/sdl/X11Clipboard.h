#pragma once
// The desktop's clipboard on X11, served by the program itself: the
// desktop library offers only text, so a connection and a window of our
// own own the CLIPBOARD selection and answer other programs' requests for
// the text (UTF8_STRING, text/plain;charset=utf-8, TEXT) and the picture
// (image/png, image/bmp) from a thread of their own. What is offered stays
// until the next offer or until another program takes the clipboard.

#include "platform/user/Backend.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zf::sdl {

class X11Clipboard {
public:
    // Connects to the display (DISPLAY when null or empty); nullptr when
    // there is no X server to be had.
    static std::unique_ptr<X11Clipboard> Open(const std::string& displayName = {});
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    // Takes the clipboard with these contents; returns once the server
    // knows (or after a second without an answer).
    void Offer(user::ClipboardOffer offer);
    // The text offered, while the clipboard is still ours (asked of the
    // server, so a program that took it a moment ago is seen).
    std::optional<std::string> OwnText();

    // The data of one target of the clipboard as another program would get
    // it (the owner may be this process); nullopt when the owner has none
    // or does not answer within timeoutMs. "TARGETS" gives the names of
    // the targets, one a line.
    static std::optional<std::vector<uint8_t>> Read(const std::string& displayName, const std::string& target,
                                                    int timeoutMs = 2000);

private:
    struct Connection;
    explicit X11Clipboard(std::unique_ptr<Connection> connection);
    void Serve();
    void Wake();

    std::unique_ptr<Connection> x_;
    std::mutex mutex_;
    user::ClipboardOffer offer_; // guarded by mutex_
    bool offerPending_ = false;  // guarded by mutex_
    bool owned_ = false;         // guarded by mutex_
    uint64_t checksAsked_ = 0;   // guarded by mutex_
    uint64_t checksDone_ = 0;    // guarded by mutex_
    std::condition_variable checked_;
    std::atomic<bool> stop_{false};
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::thread thread_;
};

} // namespace zf::sdl
