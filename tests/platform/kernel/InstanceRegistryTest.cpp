/*
 * Exercises the lookup of running copies of one program, which find each other through socket
 * files named after their process ids in a shared directory. Queries need a partner that answers
 * while the caller waits, so one test forks a real second process and talks to it. The others
 * plant socket files by hand or send raw packets, to play a crashed copy, a silent copy and a
 * client that talks nonsense. The last two tests deal with the directory itself: which ones are
 * accepted, and where it is placed.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/kernel/InstanceRegistry.h"
#include "platform/kernel/RuntimeDirectory.h"
#include "platform/kernel/TempDir.h"

using kernel::InstanceRegistry;
using kernel::InstanceRequest;

namespace {

constexpr win::UINT WM_INSTANCEQUERY = 1024 + 3;

// Another running copy: a child process that registers in `dir` and answers
// from its loop until the test lets it go.
class PeerProcess {
public:
    // Uses two pipes: the child reports on `ready` with one byte, while `control` carries no data
    // and only tells the child to end when it closes. The constructor blocks until that byte
    // arrives, so the child has finished registering before the test goes on.
    explicit PeerProcess(const std::string& dir)
    {
        int ready[2], control[2];
        if (pipe(ready) != 0 || pipe(control) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // The child must drop its own copy of the write end, otherwise the pipe would stay
            // open after the parent closes it and the loop in Serve would not end.
            close(control[1]);
            // Serve has returned by now, so its registry is already destroyed. _exit then ends the
            // child without running the exit handlers inherited from the test program.
            _exit(Serve(dir, ready[1], control[0]));
        }
        // With this copy closed, a child that dies before writing makes the read below return 0
        // instead of blocking for good, and registered_ stays false.
        close(ready[1]);
        close(control[0]);
        control_ = control[1];
        char ok = 0;
        registered_ = read(ready[0], &ok, 1) == 1 && ok == '1';
        close(ready[0]);
    }
    ~PeerProcess()
    {
        // Closing comes before waiting: the hang-up is what makes the child leave its loop, so the
        // other order would wait forever.
        if (control_ >= 0) close(control_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Registered() const { return registered_; }
    // Ends the child without letting it clean up, as a crash would.
    void Kill()
    {
        kill(pid_, SIGKILL);
        // Reaping matters here, because a killed child that nobody has waited for still holds its
        // process id. Clearing pid_ afterwards keeps the destructor from waiting a second time.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static int Serve(const std::string& dir, int ready, int control)
    {
        InstanceRegistry registry(dir);
        registry.SetHandler([](const InstanceRequest& r) -> std::optional<win::LRESULT> {
            if (r.titlePrefix != "Zafirel") return std::nullopt;
            if (r.message == WM_INSTANCEQUERY) return 15;
            // Packs all three numbers into one result, so a lost or swapped one shows: message 5,
            // wParam 7 and lParam -3 give 5000000 + 7000 - 3 = 5006997.
            return static_cast<win::LRESULT>(r.message * 1000000 + r.wParam * 1000) + r.lParam;
        });
        char ok = registry.Register() ? '1' : '0';
        if (write(ready, &ok, 1) != 1) return 1;
        for (;;) {
            pollfd fds[2] = {{registry.PollFd(), POLLIN, 0}, {control, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) return 1;
            // Tests for any event, since poll reports a hang-up even though only POLLIN was
            // requested.
            if (fds[1].revents) return 0;
            if (fds[0].revents & POLLIN) registry.HandlePending();
        }
    }

    pid_t pid_ = -1;
    int control_ = -1;
    bool registered_ = false;
};

std::string SocketOf(const std::string& dir, pid_t pid)
{
    return dir + "/" + std::to_string(pid) + ".sock";
}

bool Exists(const std::string& path)
{
    // lstat looks at the name itself, so a link would count even if its target were gone.
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// A socket file at `path`: listening (but never accepting) or left behind unbound.
int MakeSocket(const std::string& path, bool listening)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // addr starts zeroed, so copying at most one byte less than the field leaves a terminating
    // zero.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
    if (listening) {
        // The kernel completes connections from the backlog without an accept, so a client gets
        // through and then hears nothing. The caller owns the returned descriptor.
        listen(fd, 4);
        return fd;
    }
    // Closing a bound socket does not delete its file, which is how a leftover comes about. The -1
    // returned here is the normal result for this kind, not only the sign of a failed bind.
    close(fd);
    return -1;
}

TEST(InstanceRegistry, TwoProcessesFindEachOther)
{
    TempDir dir;
    PeerProcess peer(dir.Path());
    ASSERT_TRUE(peer.Registered());

    InstanceRegistry self(dir.Path());
    std::vector<std::string> peers = self.Peers();
    ASSERT_EQ(peers, std::vector<std::string>{SocketOf(dir.Path(), peer.Pid())});
    EXPECT_EQ(self.Query(peers[0], {WM_INSTANCEQUERY, 0, 0, "Zafirel"}), 15);
    EXPECT_EQ(self.Query(peers[0], {5, 7, -3, "Zafirel"}), 5006997); // message and both parameters arrive
    EXPECT_EQ(self.Query(peers[0], {WM_INSTANCEQUERY, 0, 0, "Other"}), std::nullopt); // no window matched

    // Once registered, a copy does not count itself.
    ASSERT_TRUE(self.Register());
    EXPECT_TRUE(Exists(SocketOf(dir.Path(), getpid())));
    EXPECT_EQ(self.Peers().size(), 1u);
    self.Unregister();
    EXPECT_FALSE(Exists(SocketOf(dir.Path(), getpid())));
}

TEST(InstanceRegistry, SocketsOfEndedCopiesAreRemoved)
{
    TempDir dir;
    PeerProcess peer(dir.Path());
    ASSERT_TRUE(peer.Registered());
    std::string crashed = SocketOf(dir.Path(), peer.Pid());
    peer.Kill();
    ASSERT_TRUE(Exists(crashed));

    // A live process id whose socket has no listener: found stale when asked.
    std::string reused = dir / "1.sock";
    MakeSocket(reused, false);

    InstanceRegistry self(dir.Path());
    // Listing removes the file of the reaped child but keeps 1.sock, because process 1 exists.
    // Only the Query below finds that nobody listens there and deletes the file.
    EXPECT_EQ(self.Peers(), std::vector<std::string>{reused});
    EXPECT_FALSE(Exists(crashed));
    EXPECT_EQ(self.Query(reused, {WM_INSTANCEQUERY, 0, 0, "Zafirel"}), std::nullopt);
    EXPECT_FALSE(Exists(reused));
    EXPECT_TRUE(self.Peers().empty());
}

TEST(InstanceRegistry, APeerThatDoesNotAnswerCountsAsAbsent)
{
    TempDir dir;
    std::string silent = dir / "silent.sock";
    int fd = MakeSocket(silent, true);
    ASSERT_GE(fd, 0);
    InstanceRegistry self(dir.Path());
    EXPECT_EQ(self.Query(silent, {WM_INSTANCEQUERY, 0, 0, "Zafirel"}, 100), std::nullopt);
    EXPECT_TRUE(Exists(silent)); // busy is not dead
    close(fd);
}

TEST(InstanceRegistry, BadRequestsGetNoAnswerAndDoNotStopTheServer)
{
    TempDir dir;
    InstanceRegistry server(dir.Path());
    int calls = 0;
    // The counter must stay at 0: malformed packets have to be dropped before they reach the
    // handler.
    server.SetHandler([&](const InstanceRequest&) -> std::optional<win::LRESULT> { return ++calls; });
    ASSERT_TRUE(server.Register());

    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, SocketOf(dir.Path(), getpid()).c_str(), sizeof addr.sun_path - 1);
    for (const std::string& junk : {std::string("short"), std::string(300, '\xFF')}) {
        int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        // Server and client share one thread here. This works because connect and send finish in
        // the kernel's queues, before HandlePending picks them up.
        ASSERT_EQ(send(fd, junk.data(), junk.size(), 0), static_cast<ssize_t>(junk.size()));
        server.HandlePending();
        char answer[32];
        // A result of 0 means the server closed the connection. Were it still open, MSG_DONTWAIT
        // would give -1 instead of hanging the test.
        EXPECT_EQ(recv(fd, answer, sizeof answer, MSG_DONTWAIT), 0); // closed without an answer
        close(fd);
    }
    EXPECT_EQ(calls, 0);
    server.HandlePending(); // nothing waits: returns at once
}

TEST(InstanceDirectory, MustBePrivateToTheUser)
{
    TempDir dir;
    std::string open = dir.MakeDirs("open");
    chmod(open.c_str(), 0755);
    // An existing directory with wider permissions is not refused but narrowed from 0755 to 0700.
    EXPECT_TRUE(kernel::MakePrivateDirectory(open));
    struct stat st;
    ASSERT_EQ(stat(open.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The link is refused although it leads to the directory that was just accepted, so the check
    // concerns the name itself and not its target.
    ASSERT_EQ(symlink(open.c_str(), (dir / "link").c_str()), 0);
    EXPECT_FALSE(kernel::MakePrivateDirectory(dir / "link"));
    dir.Write("file");
    EXPECT_FALSE(kernel::MakePrivateDirectory(dir / "file"));

    InstanceRegistry planted(dir / "link");
    EXPECT_FALSE(planted.Register());
    EXPECT_TRUE(planted.Peers().empty());
}

TEST(InstanceDirectory, LiesInTheRuntimeDirectoryWhenThatIsSafe)
{
    TempDir dir;
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", (dir / "run").c_str());
        EXPECT_EQ(kernel::InstanceDirectory(), dir / "run/zafirel");
    }
    std::string shared = dir.MakeDirs("shared");
    // Needs a separate chmod, since MakeDirs creates with 0755. The fallback expected below
    // carries the effective user id, which keeps the directories of different users apart.
    chmod(shared.c_str(), 0777); // anyone could swap our directory here
    ScopedEnv runtime("XDG_RUNTIME_DIR", shared.c_str());
    EXPECT_EQ(kernel::InstanceDirectory(), "/tmp/zafirel-" + std::to_string(geteuid()));
}

} // namespace
