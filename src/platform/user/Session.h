#pragma once
// Starting over within one process (tests, and a backend taking over).

namespace zf::user {

// Destroys every window and forgets queued messages and input, timers,
// capture, focus, the key state, the cursor clip and the main window.
// Window classes, registered messages and cursors stay.
void ResetWindowManager();

} // namespace zf::user
