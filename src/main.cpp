/*
 * Chooses a platform backend, converts the command line and runs the program, whose result becomes
 * the exit code.
 */
#include "app/Startup.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlSelection.h"
#include "platform/kernel/Cp1252.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Headless is also the fallback when SDL is selected but cannot be installed.
    if (!(zf::sdl::SdlSelected() && zf::sdl::InstallSdlBackend()))
        zf::headless::InstallHeadlessBackend();
    // The program speaks Windows-1252; the command line comes as UTF-8.
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i)
        params.push_back(kernel::Utf8ToCp1252(argv[i]));
    return zafirel::RunZafirel(params);
}
