/*
 * A thread with an X connection of its own owns the CLIPBOARD selection and answers requests for
 * it, while Offer and OwnText only change state under mutex_ and wake that thread through a pipe.
 * Both take a ticket from checksAsked_ and wait on checked_ until the thread has asked the server
 * and raised checksDone_ that far. Once the thread runs, it alone uses the connection until the
 * destructor has joined it, so the connection needs no lock. Read stands apart: it opens a second
 * connection and asks for the selection as any other client would.
 */
#include "platform/backend/sdl/X11Clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>

namespace zf::sdl {

namespace {

// The targets offered, in the order TARGETS lists them.
enum Target { kTargets, kUtf8String, kTextPlainUtf8, kText, kPng, kBmp, kTargetCount };
// Indexed by Target, so the names must keep the enum's order: kTargetNames[kPng] has to be
// "image/png".
constexpr const char* kTargetNames[kTargetCount] = {"TARGETS",  "UTF8_STRING", "text/plain;charset=utf-8",
                                                    "TEXT",     "image/png",   "image/bmp"};

Display* OpenDisplay(const std::string& name)
{
    // Xlib takes a null name as a request for DISPLAY, so without that variable there is nothing
    // to try.
    const char* n = name.empty() ? nullptr : name.c_str();
    if (!n && !std::getenv("DISPLAY"))
        return nullptr;
    return XOpenDisplay(n);
}

// A window of our own that no one sees: selections are owned by a window.
Window HiddenWindow(Display* display)
{
    // One pixel, off the corner of the root window and never mapped.
    return XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0);
}

// The largest property one request can carry, in bytes, with room for the
// request's own header.
size_t LargestProperty(Display* display)
{
    // Zero here means that the server lacks big requests, and the ordinary limit applies.
    long units = XExtendedMaxRequestSize(display);
    if (units == 0)
        units = XMaxRequestSize(display);
    // Both limits count four-byte units: 65535 units give 65535 * 4 - 64 = 262076 bytes.
    return static_cast<size_t>(units) * 4 - 64;
}

} // namespace

// The X resources of one connection, released together. Read keeps one on its stack, so each of
// its early returns closes the display too.
struct X11Clipboard::Connection {
    Display* display = nullptr;
    Window window = 0;
    Atom clipboard = 0;
    Atom targets[kTargetCount] = {};
    Atom atomType = XA_ATOM;

    ~Connection()
    {
        // The window goes first, since destroying it needs the open display.
        if (display) {
            if (window)
                XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
    }
};

// The atoms are interned once, before the constructor starts the thread, so Serve can compare
// plain numbers without asking the server for names.
std::unique_ptr<X11Clipboard> X11Clipboard::Open(const std::string& displayName)
{
    auto x = std::make_unique<Connection>();
    x->display = OpenDisplay(displayName);
    if (!x->display)
        return nullptr;
    x->window = HiddenWindow(x->display);
    x->clipboard = XInternAtom(x->display, "CLIPBOARD", False);
    for (int t = 0; t < kTargetCount; ++t)
        x->targets[t] = XInternAtom(x->display, kTargetNames[t], False);
    XFlush(x->display);
    return std::unique_ptr<X11Clipboard>(new X11Clipboard(std::move(x)));
}

X11Clipboard::X11Clipboard(std::unique_ptr<Connection> connection) : x_(std::move(connection))
{
    // The pipe must exist before the thread starts, because Serve copies wakeRead_ into its poll
    // set once. Both ends are non-blocking: Serve reads until nothing is left, and Wake must not
    // stall its caller.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
    }
    thread_ = std::thread([this] { Serve(); });
}

X11Clipboard::~X11Clipboard()
{
    // stop_ is set before the wake, so the thread finds it set when poll returns. The pipe is
    // closed only after the join, as the thread reads from it until then; the connection goes
    // last, with x_.
    stop_ = true;
    Wake();
    checked_.notify_all();
    if (thread_.joinable())
        thread_.join();
    if (wakeRead_ >= 0)
        ::close(wakeRead_);
    if (wakeWrite_ >= 0)
        ::close(wakeWrite_);
}

void X11Clipboard::Wake()
{
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        // A failed write to a full pipe loses nothing: the bytes already in it wake the thread
        // just as well.
        [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &byte, 1);
    }
}

void X11Clipboard::Offer(user::ClipboardOffer offer)
{
    std::unique_lock<std::mutex> lock(mutex_);
    offer_ = std::move(offer);
    offerPending_ = true;
    // Ours from now on, as far as the program is concerned; the thread
    // tells the server, and the offer stands once it has.
    owned_ = true;
    // The ticket is taken under the same lock as offerPending_, so the pass of Serve that reaches
    // it has also claimed the selection. With 4 checks asked before, the ticket is 5 and the wait
    // ends once checksDone_ is 5 or more.
    const uint64_t ticket = ++checksAsked_;
    lock.unlock();
    Wake();
    lock.lock();
    checked_.wait_for(lock, std::chrono::seconds(1), [&] { return checksDone_ >= ticket || stop_; });
}

std::optional<std::string> X11Clipboard::OwnText()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A loss already known is answered without a round trip; owned_ is tested again after the
    // wait, since the check may have changed it.
    if (!owned_)
        return std::nullopt;
    const uint64_t ticket = ++checksAsked_;
    lock.unlock();
    Wake();
    lock.lock();
    checked_.wait_for(lock, std::chrono::seconds(1), [&] { return checksDone_ >= ticket || stop_; });
    // hasText decides, not the length: an offered empty text comes back as an empty string, not as
    // nullopt. After a timeout the last known owned_ counts.
    if (!owned_ || !offer_.hasText)
        return std::nullopt;
    return offer_.text;
}

void X11Clipboard::Serve()
{
    Display* d = x_->display;
    pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    const size_t largest = LargestProperty(d);
    while (!stop_) {
        // Events may already sit in Xlib's own queue, where poll on the socket cannot see them, so
        // the thread sleeps only when that queue is empty.
        if (XPending(d) == 0) {
            ::poll(fds, wakeRead_ >= 0 ? 2 : 1, -1);
            char drain[64];
            // Several wakes may end in one pass: the bytes carry no meaning, and the state under
            // mutex_ tells what is to be done.
            while (wakeRead_ >= 0 && ::read(wakeRead_, drain, sizeof drain) > 0) {
            }
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (offerPending_) {
                offerPending_ = false;
                // Setting the owner brings no reply, so the query after it is what shows whether
                // the server accepted the claim.
                XSetSelectionOwner(d, x_->clipboard, x_->window, CurrentTime);
                owned_ = XGetSelectionOwner(d, x_->clipboard) == x_->window;
            }
            if (checksDone_ < checksAsked_) {
                // A round trip: whoever took the selection before it is known now.
                if (owned_)
                    owned_ = XGetSelectionOwner(d, x_->clipboard) == x_->window;
                // One check serves every ticket handed out so far: with 5 done and 7 asked, a
                // single round trip releases both waiters.
                checksDone_ = checksAsked_;
                checked_.notify_all();
            }
        }
        while (!stop_ && XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == SelectionClear && event.xselectionclear.selection == x_->clipboard) {
                std::lock_guard<std::mutex> lock(mutex_);
                owned_ = false;
                offer_ = {};
                continue;
            }
            if (event.type != SelectionRequest)
                continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            // Selection, target and time are echoed so that the requestor can match the reply to
            // its request.
            XSelectionEvent reply{};
            reply.type = SelectionNotify;
            reply.display = d;
            reply.requestor = request.requestor;
            reply.selection = request.selection;
            reply.target = request.target;
            reply.time = request.time;
            // Old clients name no property: the target stands for it.
            reply.property = request.property != None ? request.property : request.target;
            bool answered = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                const user::ClipboardOffer& o = offer_;
                const Atom* t = x_->targets;
                if (owned_ && request.selection == x_->clipboard) {
                    if (request.target == t[kTargets]) {
                        // Only what the offer holds is listed: text and a PNG give five atoms,
                        // TARGETS, the three text targets and image/png.
                        std::vector<Atom> list{t[kTargets]};
                        if (o.hasText)
                            list.insert(list.end(), {t[kUtf8String], t[kTextPlainUtf8], t[kText]});
                        if (!o.png.empty())
                            list.push_back(t[kPng]);
                        if (!o.bmp.empty())
                            list.push_back(t[kBmp]);
                        // Xlib expects format 32 data as an array of longs, which is what Atom is,
                        // so the list goes in as it stands.
                        XChangeProperty(d, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(list.data()),
                                        static_cast<int>(list.size()));
                        answered = true;
                    } else {
                        const std::string* text = nullptr;
                        const std::vector<uint8_t>* bytes = nullptr;
                        Atom type = request.target;
                        if (o.hasText && (request.target == t[kUtf8String] || request.target == t[kTextPlainUtf8] ||
                                          request.target == t[kText])) {
                            text = &o.text;
                            // TEXT leaves the encoding to the owner, so the property's type has to
                            // name the one used.
                            if (request.target == t[kText])
                                type = t[kUtf8String];
                        } else if (request.target == t[kPng] && !o.png.empty()) {
                            bytes = &o.png;
                        } else if (request.target == t[kBmp] && !o.bmp.empty()) {
                            bytes = &o.bmp;
                        }
                        const unsigned char* data =
                            text ? reinterpret_cast<const unsigned char*>(text->data()) : bytes ? bytes->data() : nullptr;
                        // An empty text is still an answer, of 0 bytes: the test below asks
                        // whether text or bytes was chosen, not whether there is any size.
                        const size_t size = text ? text->size() : bytes ? bytes->size() : 0;
                        // Data beyond one request would need the incremental
                        // transfer, which is not offered: the request is refused.
                        if ((text || bytes) && size <= largest) {
                            XChangeProperty(d, request.requestor, reply.property, type, 8, PropModeReplace, data,
                                            static_cast<int>(size));
                            answered = true;
                        }
                    }
                }
            }
            // A refusal is sent as well, with None for the property; without it the requestor
            // would be left waiting.
            if (!answered)
                reply.property = None;
            // The property was written earlier on this same connection, and the server handles a
            // connection's requests in order, so the data is there when the event arrives.
            XSendEvent(d, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
            XFlush(d);
        }
    }
}

std::optional<std::vector<uint8_t>> X11Clipboard::Read(const std::string& displayName, const std::string& target,
                                                       int timeoutMs)
{
    Connection x;
    x.display = OpenDisplay(displayName);
    if (!x.display)
        return std::nullopt;
    Display* d = x.display;
    x.window = HiddenWindow(d);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom targetAtom = XInternAtom(d, target.c_str(), False);
    const Atom property = XInternAtom(d, "ZAFIREL_SELECTION", False);
    XConvertSelection(d, clipboard, targetAtom, property, x.window, CurrentTime);
    XFlush(d);
    // Fixed once, so that unrelated events cannot prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    for (;;) {
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type != SelectionNotify || event.xselection.requestor != x.window)
                continue;
            if (event.xselection.property == None)
                return std::nullopt;
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            // The length counts four-byte units, so this asks for the whole value; True deletes
            // the property once it has been read to its end.
            if (XGetWindowProperty(d, x.window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format,
                                   &count, &after, &data) != Success)
                return std::nullopt;
            std::vector<uint8_t> bytes;
            // Any other format or type yields an empty vector, which is still distinct from the
            // nullopt of a refusal.
            if (format == 8) {
                bytes.assign(data, data + count);
            } else if (format == 32 && type == XA_ATOM) {
                // Atoms come as longs, whatever their protocol size.
                const auto* atoms = reinterpret_cast<const Atom*>(data);
                for (unsigned long i = 0; i < count; ++i) {
                    if (char* name = XGetAtomName(d, atoms[i])) {
                        bytes.insert(bytes.end(), name, name + std::char_traits<char>::length(name));
                        bytes.push_back('\n');
                        XFree(name);
                    }
                }
            }
            if (data)
                XFree(data);
            return bytes;
        }
        // Worked out anew on each round: after 300 of 2000 ms, poll gets the remaining 1700. With
        // a timeout of 0 the events at hand are still looked at once.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        ::poll(&fd, 1, static_cast<int>(left.count()));
    }
}

} // namespace zf::sdl
