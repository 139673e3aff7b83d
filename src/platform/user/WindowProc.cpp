/*
 * Maps opaque procedure handles to callables and calls through them. Both ways of making a handle
 * end in Register; those made from plain functions are also remembered by pointer, so that the
 * same function gets the same handle again. CallWindowProc looks the handle up on each call and
 * falls back to DefWindowProc when it finds no callable.
 */
#include "platform/user/WindowProc.h"

#include <map>
#include <memory>

namespace win {
namespace {

struct ProcRecord {
    WindowProcFunction fn;
};

struct ProcRegistry {
    std::map<WNDPROC, std::shared_ptr<ProcRecord>> live;
    std::map<WindowProcPointer, WNDPROC> plain;
    uintptr_t next = 0x10;
};

ProcRegistry& Registry()
{
    static ProcRegistry registry;
    return registry;
}

WNDPROC Register(WindowProcFunction fn)
{
    ProcRegistry& r = Registry();
    // Handles are counters, not addresses, so one is never reused in a run.
    WNDPROC handle = reinterpret_cast<WNDPROC>(r.next);
    r.next += 0x10;
    r.live[handle] = std::make_shared<ProcRecord>(ProcRecord{std::move(fn)});
    return handle;
}

} // namespace

WNDPROC MakeWindowProc(WindowProcFunction fn)
{
    return Register(std::move(fn));
}

void FreeWindowProc(WNDPROC proc)
{
    ProcRegistry& r = Registry();
    // Handles of plain functions are shared by all who asked for them, so a request to free one is
    // ignored.
    for (const auto& [fn, handle] : r.plain) {
        if (handle == proc)
            return;
    }
    r.live.erase(proc);
}

WNDPROC WindowProcFromFunction(WindowProcPointer fn)
{
    if (!fn)
        return nullptr;
    ProcRegistry& r = Registry();
    auto it = r.plain.find(fn);
    if (it != r.plain.end())
        return it->second;
    WNDPROC handle = Register(fn);
    r.plain[fn] = handle;
    return handle;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ProcRegistry& r = Registry();
    auto it = proc ? r.live.find(proc) : r.live.end();
    // Also catches a handle made from an empty std::function, which would throw if called.
    if (it == r.live.end() || !it->second->fn)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // Holds the callable while it runs: a subclass may free its own
    // procedure from inside it.
    std::shared_ptr<ProcRecord> keep = it->second;
    return keep->fn(hwnd, msg, wParam, lParam);
}

} // namespace win
