/*
 * Lets copies of the program run by one user exchange single requests over Unix packet sockets,
 * one socket per process, named after its process id. Register binds and listens; HandlePending
 * then accepts the waiting connections, and Serve reads one request, calls the handler and sends
 * one answer. On the asking side Peers lists the sockets in the same directory, and Query connects
 * to one, sends a request and waits a limited time. Both ends check the user id of the other.
 * listenFd_ and socketPath_ are set and cleared together, and Peers uses the path to leave out its
 * own socket.
 */
#include "platform/kernel/InstanceRegistry.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/kernel/RuntimeDirectory.h"

namespace kernel {

namespace {

constexpr uint32_t kRequestMagic = 0x5149465A; // "ZFIQ"
constexpr uint32_t kAnswerMagic = 0x4149465A;  // "ZFIA"
// Magic at 0, message at 4, wParam at 8, lParam at 16, prefix length at 24, prefix bytes from 26.
// DecodeRequest reads by these offsets, so the order of the Put calls must match.
constexpr size_t kRequestHeader = 4 + 4 + 8 + 8 + 2;
// Magic at 0, a flag byte at 4 that is 1 when a result follows, the result at 5.
constexpr size_t kAnswerSize = 4 + 1 + 8;
// How long the UI thread waits for a request that a peer has not sent yet.
constexpr int kServeTimeoutMs = 250;
constexpr std::string_view kSuffix = ".sock";

// Writes in the byte order of the machine, which suffices because both ends of a Unix socket run
// on it.
template <typename T>
void Put(std::string& out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Copies the bytes because a value may be unaligned, as the result at offset 5 is. The caller must
// have checked the length.
template <typename T>
T Get(const char* in)
{
    T value;
    std::memcpy(&value, in, sizeof(T));
    return value;
}

std::string EncodeRequest(const InstanceRequest& r)
{
    std::string out;
    // A longer prefix is cut here, since DecodeRequest refuses a request that exceeds the limit.
    size_t prefix = std::min(r.titlePrefix.size(), InstanceRegistry::kMaxTitlePrefix);
    Put<uint32_t>(out, kRequestMagic);
    Put<uint32_t>(out, r.message);
    Put<uint64_t>(out, r.wParam);
    Put<int64_t>(out, r.lParam);
    Put<uint16_t>(out, static_cast<uint16_t>(prefix));
    out.append(r.titlePrefix, 0, prefix);
    return out;
}

std::optional<InstanceRequest> DecodeRequest(const char* in, size_t size)
{
    // The size test comes first, so the magic and the fixed fields are read only when the whole
    // header is there.
    if (size < kRequestHeader || Get<uint32_t>(in) != kRequestMagic) return std::nullopt;
    size_t prefix = Get<uint16_t>(in + 24);
    // The packet must be exactly as long as it claims: a prefix of 10 bytes needs 36 bytes in all.
    if (prefix > InstanceRegistry::kMaxTitlePrefix || size != kRequestHeader + prefix) return std::nullopt;
    InstanceRequest r;
    r.message = Get<uint32_t>(in + 4);
    r.wParam = static_cast<win::WPARAM>(Get<uint64_t>(in + 8));
    r.lParam = static_cast<win::LPARAM>(Get<int64_t>(in + 16));
    r.titlePrefix.assign(in + kRequestHeader, prefix);
    return r;
}

bool FillAddress(sockaddr_un& addr, const std::string& path)
{
    addr = {};
    addr.sun_family = AF_UNIX;
    // A path that just fills sun_path is refused too, because the terminating NUL must fit.
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The kernel supplies these credentials, so a peer cannot choose them by what it sends. A failed
// lookup counts as a stranger.
bool PeerIsUs(int fd)
{
    ucred cred{};
    socklen_t length = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && cred.uid == geteuid();
}

bool Listening(const sockaddr_un& addr)
{
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Only a refused connection proves that nobody listens; after another connect error the socket
    // counts as in use. errno is read before close can change it.
    bool listening = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 || errno != ECONNREFUSED;
    close(fd);
    return listening;
}

bool WaitReadable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        int ready = poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0 && (p.revents & POLLIN);
    }
}

// The process id a socket name carries, 0 when it carries none.
pid_t PidOfSocket(std::string_view name)
{
    pid_t pid = 0;
    for (char c : name.substr(0, name.size() - kSuffix.size())) {
        // The limit is tested before the multiplication, so the result stays below about
        // 1000000010 and fits 32 bits. "4711.sock" gives 4711, "a1.sock" gives 0.
        if (c < '0' || c > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

} // namespace

InstanceRegistry::InstanceRegistry(std::string directory) : directory_(std::move(directory))
{
}

InstanceRegistry::~InstanceRegistry()
{
    Unregister();
}

InstanceRegistry& InstanceRegistry::Process()
{
    static InstanceRegistry registry;
    return registry;
}

// The default directory is looked up once and kept in directory_; later calls pass the kept name
// to MakePrivateDirectory.
bool InstanceRegistry::ResolveDirectory() const
{
    if (!directory_.empty()) return MakePrivateDirectory(directory_);
    std::optional<std::string> dir = InstanceDirectory();
    if (!dir) return false;
    directory_ = *dir;
    return true;
}

bool InstanceRegistry::Register()
{
    if (listenFd_ >= 0) return true;
    if (!ResolveDirectory()) return false;
    std::string path = directory_ + "/" + std::to_string(getpid()) + std::string(kSuffix);
    sockaddr_un addr;
    if (!FillAddress(addr, path)) return false;

    // Non-blocking, so that accept4 in HandlePending returns EAGAIN instead of stopping the UI
    // thread.
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // A socket left by an ended process of the same id is in the way.
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && !Listening(addr)) unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return false;
    }
    // Set only after bind and listen succeed, so a failed Register leaves the registry
    // unregistered and can be tried again.
    listenFd_ = fd;
    socketPath_ = std::move(path);
    return true;
}

void InstanceRegistry::Unregister()
{
    if (listenFd_ < 0) return;
    close(listenFd_);
    unlink(socketPath_.c_str());
    listenFd_ = -1;
    socketPath_.clear();
}

void InstanceRegistry::HandlePending()
{
    // The handler runs inside Serve and may call Unregister, so the descriptor is tested again
    // before each accept.
    while (listenFd_ >= 0) {
        int connection = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return; // EAGAIN: nothing more waits
        }
        Serve(connection);
        close(connection);
    }
}

void InstanceRegistry::Serve(int connection)
{
    if (!PeerIsUs(connection) || !WaitReadable(connection, kServeTimeoutMs)) return;
    // One byte more than the largest valid request, so an oversized packet shows as 281 bytes and
    // fails the exact size check instead of being cut to a valid length.
    std::array<char, kRequestHeader + kMaxTitlePrefix + 1> buffer;
    ssize_t n = recv(connection, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (n <= 0) return;
    std::optional<InstanceRequest> request = DecodeRequest(buffer.data(), static_cast<size_t>(n));
    if (!request) return;

    // Without a handler the answer still goes out with flag 0, so the asker need not wait for its
    // timeout.
    std::optional<win::LRESULT> result = handler_ ? handler_(*request) : std::nullopt;
    std::string answer;
    Put<uint32_t>(answer, kAnswerMagic);
    Put<uint8_t>(answer, result ? 1 : 0);
    Put<int64_t>(answer, result ? static_cast<int64_t>(*result) : 0);
    // The asker may have given up and closed; MSG_NOSIGNAL turns the resulting SIGPIPE into an
    // ignored error.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::vector<std::string> InstanceRegistry::Peers() const
{
    std::vector<std::string> peers;
    if (!ResolveDirectory()) return peers;
    DIR* d = opendir(directory_.c_str());
    if (!d) return peers;
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) continue;
        std::string path = directory_ + "/" + std::string(name);
        struct stat st;
        if (path == socketPath_ || lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != geteuid()) continue;
        pid_t pid = PidOfSocket(name);
        // Signal 0 only tests whether the process exists. Only ESRCH proves that it has ended; a
        // name without a process id is kept and left for Query to try.
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) {
            unlink(path.c_str());
            continue;
        }
        peers.push_back(std::move(path));
    }
    closedir(d);
    // readdir gives no fixed order; sorting makes the list repeatable.
    std::sort(peers.begin(), peers.end());
    return peers;
}

std::optional<win::LRESULT> InstanceRegistry::Query(const std::string& peer, const InstanceRequest& request, int timeoutMs) const
{
    sockaddr_un addr;
    if (!FillAddress(addr, peer)) return std::nullopt;
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;

    std::optional<win::LRESULT> result;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // Nobody listens: the copy that made the socket has ended.
        if (errno == ECONNREFUSED) unlink(peer.c_str());
    } else if (PeerIsUs(fd)) {
        std::string message = EncodeRequest(request);
        std::array<char, kAnswerSize + 1> answer;
        if (send(fd, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size()) &&
            WaitReadable(fd, timeoutMs)) {
            ssize_t n = recv(fd, answer.data(), answer.size(), MSG_DONTWAIT);
            // The spare byte in the buffer makes an overlong answer fail the size test. Flag 0
            // leaves the result empty, which tells "no match" from a result of 0.
            if (n == static_cast<ssize_t>(kAnswerSize) && Get<uint32_t>(answer.data()) == kAnswerMagic && answer[4] == 1)
                result = static_cast<win::LRESULT>(Get<int64_t>(answer.data() + 5));
        }
    }
    close(fd);
    return result;
}

} // namespace kernel
