#pragma once
// Another copy of the program already running: it is asked, through the
// per-user registry of running copies, to show itself.

namespace zafirel {

// The title every copy's windows begin with.
inline constexpr const char* kInstanceTitle = "Zafirel";

// True when a running copy's main window answered the instance query (it
// then restores itself and comes to the front). A copy that does not answer
// in time counts as not running.
bool FindRunningInstance();

// Lets later copies find this one.
void RegisterInstance();

} // namespace zafirel
