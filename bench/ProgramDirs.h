#pragma once
// Points the program's modules at an atlas in a scratch directory, as the
// start-up does for a real one: the program, the atlas, the settings and the
// user's files (notes, collection) all in the one directory, German texts.

#include "app/Startup.h"
#include "windows/StartupState.h"

#include "platform/vcl/IniFile.h"

#include <memory>
#include <string>

namespace benchatlas {

// The directory ends with its "/".
inline void PointProgramAt(const std::string& dir)
{
    zafirel::InitModules();
    zafirel::ExeDir = dir; // the splash picture lies in the atlas's DL/ here
    zafirel::CdDir = dir;
    zafirel::WinDir = dir;
    zafirel::LangDir = "DL\\";
    zafirel::IniFile = std::make_unique<vcl::TIniFile>(dir + "KD.INI");
}

} // namespace benchatlas
