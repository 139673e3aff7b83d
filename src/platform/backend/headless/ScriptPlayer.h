#pragma once
// Plays a headless script from inside the message loop: the loop asks the
// backend for input whenever it has nothing to do, and each time the player
// goes on with its commands until one of them has to let the program run.
//
// A command that gives input (move, down, up, click, dblclick, key, keydown,
// keyup, type, wheel) posts it and returns. `idle` and `wait` finish once
// the program is idle: when the loop would block, or when a loop that only
// polls has polled twice in a row (no message taken in between, from the
// same depth of handlers) and nothing at all was pending: a poll from inside
// a handler, or one whose filter leaves work for the loop outside it, is
// not idleness. A polling loop that leaves pending work alone for many polls
// is waiting for input all the same. `wait` moves the virtual clock on in
// steps, to each timer that falls due before its end. shot, dump and clip
// run at once.

#include "platform/backend/headless/Script.h"
#include "platform/user/Backend.h"

#include <string>

namespace zf::headless {

class ScriptPlayer {
public:
    // scriptName names the script in error reports ("demo.zs:12: ...").
    ScriptPlayer(Script script, std::string scriptName);

    // Reports the parse errors (stderr) and counts them.
    void ReportParseErrors();
    void Step(const user::WaitRequest& request);

    bool Finished() const { return next_ >= script_.commands.size(); }
    // The last command was `quit`.
    bool EndedWithQuit() const { return endedWithQuit_; }
    int ErrorCount() const { return errors_; }

private:
    void Report(int line, const std::string& message);
    // A command's point on the screen; false (reported) when its control is not there.
    bool Resolve(const ScriptCommand& c, win::POINT& pt);
    void PlayInput(const ScriptCommand& c);
    void Save(const ScriptCommand& c);

    Script script_;
    std::string name_;
    size_t next_ = 0;
    int errors_ = 0;
    bool endedWithQuit_ = false;
    bool waiting_ = false;
    uint64_t waitEnd_ = 0;
    uint64_t lastRetrieved_ = UINT64_MAX;
    int lastDepth_ = -1;
    int quietPolls_ = 0; // polls in a row from the same loop with nothing taken
};

} // namespace zf::headless
