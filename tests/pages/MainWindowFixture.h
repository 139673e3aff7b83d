#pragma once
// The main window made as the start makes it, with the program's texts, on
// the small atlas of the illustration tests, and taken down after each test
// with the settings, texts, language and display depth put back.

#include "viewer/IllustrationFixture.h"

#include "data/TextsFixture.h"

#include "controls/ButtonGlyphs.h"
#include "data/PictureUnpacking.h"
#include "legend/LegendModule.h"
#include "pages/Main.h"
#include "resources/ResourceArt.h"
#include "windows/StartupState.h"

#include "platform/gdi/DeviceCaps.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace zafirel {

class MainWindowTest : public viewertest::IllustrationTest {
protected:
    void SetUp() override
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        InitAtlasData();
        ClearFillBuffer();
        legend::InitLegendView();
        RegisterResourceArt();
        RegisterControlLayoutClasses();
        SetStringTable(ParseStringTable(test::ProgramTableText()));
        ExeDir = dir_.MakeDirs("exe") + "/";
        CdDir = dir_.MakeDirs("cd") + "/";
        WinDir = dir_.MakeDirs("win") + "/";
        LangDir = "DL\\";
        IniFile = std::make_unique<vcl::TIniFile>(dir_ / "KD.INI");
        BeforeCreation();
        vcl::Application()->OnException = [](vcl::TObject*, const std::exception&) {};
        vcl::Application()->CreateForm(_Main);
        // The window found no atlas of its own; the page shows the small one.
        IllustrationTest::SetUp();
        main_ = _Main;
        main_->Show();
        Idle();
    }
    void TearDown() override
    {
        if (_Main)
            _Main->Free();
        vcl::Application()->OnException = nullptr;
        gdi::SetDisplayDepth(24);
        IniFile.reset();
        zf::user::ResetWindowManager();
    }

    // Settings and display depth for the window's creation.
    virtual void BeforeCreation() {}

    void Idle() { vcl::Application()->ProcessMessages(); }

    test::TextsGuard texts_;
    T_Main* main_ = nullptr;
};

} // namespace zafirel
