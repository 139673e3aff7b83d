#pragma once
// The running copies of the program, each listening on a socket in the
// per-user instance directory. A starting copy lists the others and sends
// one a query (a message with its parameters and the title prefix of the
// windows it is meant for) that the running copy answers on its UI thread:
// the window manager polls PollFd() in its message loop and calls
// HandlePending(), which hands each request to the installed handler.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/WinTypes.h"

namespace kernel {

struct InstanceRequest {
    win::UINT message = 0;
    win::WPARAM wParam = 0;
    win::LPARAM lParam = 0;
    std::string titlePrefix; // Windows-1252, at most kMaxTitlePrefix bytes
};

class InstanceRegistry {
public:
    static constexpr size_t kMaxTitlePrefix = 254;
    static constexpr int kDefaultTimeoutMs = 3000;

    // The answer to a request; none when no window matched.
    using Handler = std::function<std::optional<win::LRESULT>(const InstanceRequest&)>;

    // `directory` empty: the per-user instance directory.
    explicit InstanceRegistry(std::string directory = {});
    ~InstanceRegistry();
    InstanceRegistry(const InstanceRegistry&) = delete;
    InstanceRegistry& operator=(const InstanceRegistry&) = delete;

    // The registry of this process (not registered until Register is called).
    static InstanceRegistry& Process();

    // Starts listening; false when there is no safe directory or the socket fails.
    bool Register();
    void Unregister();
    bool Registered() const { return listenFd_ >= 0; }

    // Readable when requests wait; -1 when not registered.
    int PollFd() const { return listenFd_; }
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    // Answers the waiting requests without blocking for new ones.
    void HandlePending();

    // The sockets of the other copies; those of ended processes are removed.
    std::vector<std::string> Peers() const;
    // The peer's answer; none when it is gone (its socket is then removed),
    // does not answer within `timeoutMs`, or has no window that matched.
    std::optional<win::LRESULT> Query(const std::string& peer, const InstanceRequest& request,
                                 int timeoutMs = kDefaultTimeoutMs) const;

private:
    bool ResolveDirectory() const;
    void Serve(int connection);

    mutable std::string directory_;
    std::string socketPath_;
    int listenFd_ = -1;
    Handler handler_;
};

} // namespace kernel
