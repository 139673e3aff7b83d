#pragma once
// What the program's entry routine sets up before it makes its windows —
// a fresh window manager on the virtual clock, the modules, the directories
// and the settings file — for a test of those windows, and taken down again
// afterwards with whatever windows the test left.

#include "app/Startup.h"
#include "pages/Main.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/Application.h"

#include <memory>
#include <string>

namespace zafirel::test {

class TProgramRun {
public:
    TProgramRun(const std::string& exeDir, const std::string& cdDir, const std::string& iniPath)
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        InitModules();
        ExeDir = exeDir;
        CdDir = cdDir;
        LangDir = "DL\\";
        IniFile = std::make_unique<vcl::TIniFile>(iniPath);
        // The notes file beside the settings.
        WinDir = iniPath.substr(0, iniPath.rfind('/') + 1);
    }
    ~TProgramRun()
    {
        if (_Startbild)
            _Startbild->Free();
        if (_Main)
            _Main->Free();
        vcl::Application()->OnException = nullptr;
        IniFile.reset();
        zf::user::ResetWindowManager();
    }
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;
};

} // namespace zafirel::test
