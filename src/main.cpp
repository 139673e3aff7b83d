/*
 * Picks where the windows appear, then hands the command line to the program. SDL is tried first;
 * if it is not selected or does not load, the headless backend takes its place, and a start
 * without a script player prints advice on stderr. The backend is settled before RunZafirel is
 * called, whose result becomes the exit code.
 */
#include "app/Startup.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlSelection.h"
#include "platform/kernel/Cp1252.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool HeadlessAsked()
{
    const char* backend = std::getenv("ZAFIREL_BACKEND");
    // getenv gives null for an unset variable, so that is tested before the view is built. The
    // match is exact, and it only picks the wording of the message, not the backend.
    return backend && std::string_view(backend) == "headless";
}

// Headless without a script the program runs on a screen nobody sees and
// takes no input: whoever started it is told why and what to do instead.
void SayHowToRun(bool headlessAsked)
{
    std::fputs(headlessAsked ? "Zafirel: running headless (ZAFIREL_BACKEND=headless) without a script, so the\n"
                               "windows are on a virtual screen that nobody sees, and no input comes.\n"
                             : "Zafirel: there is no display (DISPLAY and WAYLAND_DISPLAY are not set, or the\n"
                               "desktop could not be opened), so the windows are on a virtual screen that\n"
                               "nobody sees, and no input comes.\n",
               stderr);
    std::fputs("To see and use the program, start it under a display: in a desktop session, or over\n"
               "  ssh -X, or on a virtual one:  xvfb-run -a zafirel [DATADIR]\n"
               "To run it headless, give it a script of input (see the README, \"Running headless\n"
               "  and the script\"):  ZAFIREL_SCRIPT=FILE zafirel [DATADIR]\n"
               "  for example the lines \"idle\", \"shot screen.png\" and \"quit\" take a picture of the screen.\n",
               stderr);
}

} // namespace

int main(int argc, char** argv)
{
    // LoadSdlBackend runs only when SDL is selected; a false from either call leads to headless.
    if (!(zf::sdl::SdlSelected() && zf::sdl::LoadSdlBackend())) {
        const zf::headless::HeadlessBackend& headless = zf::headless::InstallHeadlessBackend();
        if (!headless.Player())
            SayHowToRun(HeadlessAsked());
    }
    // The program speaks Windows-1252; the command line comes as UTF-8.
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i)
        params.push_back(kernel::Utf8ToCp1252(argv[i]));
    return zafirel::RunZafirel(params);
}
