// Another copy of the program asks through the instance registry; the
// message loop answers by sending the message to the window whose title
// begins with the prefix asked for.

#include "WindowTestSupport.h"

#include "platform/kernel/InstanceRegistry.h"
#include "platform/user/WindowStyles.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zf::test {
namespace {

using namespace win;

TEST_F(WindowTest, AQueryFromAnotherProcessIsAnsweredByTheTitledWindow)
{
    kernel::InstanceRegistry& registry = kernel::InstanceRegistry::Process();
    ASSERT_TRUE(registry.Register());
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, "Zafirel - Abbildung 12");
    On(w, WM_USER + 3, [](HWND, WPARAM, LPARAM) -> LRESULT { return 15; });

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        kernel::InstanceRegistry other;
        int status = 2;
        for (const std::string& peer : other.Peers()) {
            std::optional<LRESULT> answer = other.Query(peer, {WM_USER + 3, 0, 0, "Zafirel"});
            if (answer)
                status = *answer == 15 ? 0 : 1;
        }
        _exit(status);
    }
    int status = 0;
    for (int guard = 0; guard < 20000; ++guard) {
        Pump();
        if (waitpid(child, &status, WNOHANG) == child)
            break;
        usleep(500);
    }
    registry.Unregister();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Logged(w, WM_USER + 3).size(), 1u);
}

} // namespace
} // namespace zf::test
