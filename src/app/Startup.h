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

// params: the command-line parameters after the program's name. Returns the
// exit status.
int RunZafirel(const std::vector<std::string>& params);

} // namespace zafirel
