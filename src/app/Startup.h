#pragma once
// The program's entry routine: settings, language, a second copy refused,
// directories, data location, the windows, the message loop.

#include <string>
#include <vector>

namespace zafirel {

inline constexpr int kExitOk = 0;
// No atlas was found; the user was told.
inline constexpr int kExitNoData = 2;

// The module initialisations and the built-in program texts.
void InitModules();

// The program's windows, in the order the entry routine makes them before
// its message loop: the main window (which loads the atlas), the splash
// shown at once, and the windows made after it.
void CreateWindows();

// params: the command-line parameters after the program's name. Returns the
// exit status.
int RunZafirel(const std::vector<std::string>& params);

} // namespace zafirel
