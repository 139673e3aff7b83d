/*
 * Maps handles to shared objects in one process-wide table under one mutex. AddObject enters an
 * object, the Find functions look it up, and TakeOut does the removal for both RemoveObject and
 * DeleteFromTable. Each object also carries its own handle, so HandleOf takes no lock.
 */
#include "platform/gdi/GdiObject.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace gdi {

namespace {

// The mutex guards objects and next; removedDcs is atomic so that it can be read without it.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<uintptr_t, std::shared_ptr<GdiObject>> objects;
    // Handles look like aligned pointers and count up: never reused.
    uintptr_t next = 0x10000;
    std::atomic<uint64_t> removedDcs{0};
};

HandleTable& Table()
{
    static HandleTable* table = new HandleTable; // outlives every static destructor
    return *table;
}

} // namespace

win::HGDIOBJ AddObject(std::shared_ptr<GdiObject> object)
{
    if (!object)
        return nullptr;
    HandleTable& t = Table();
    std::lock_guard lock(t.mutex);
    const uintptr_t handle = t.next;
    t.next += 4;
    // Must come before the move below, which leaves object empty.
    object->handle_.store(handle, std::memory_order_release);
    t.objects.emplace(handle, std::move(object));
    return reinterpret_cast<win::HGDIOBJ>(handle);
}

std::shared_ptr<GdiObject> FindObject(win::HGDIOBJ handle)
{
    HandleTable& t = Table();
    std::lock_guard lock(t.mutex);
    const auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    // The shared pointer is copied under the lock, so the object outlives a removal on another
    // thread.
    return it == t.objects.end() ? nullptr : it->second;
}

GdiObject* FindObjectRaw(win::HGDIOBJ handle)
{
    HandleTable& t = Table();
    std::lock_guard lock(t.mutex);
    const auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    // Holds no reference: the pointer is good only while the table, a DC or another owner keeps
    // the object.
    return it == t.objects.end() ? nullptr : it->second.get();
}

// Takes the handle out of the table. A deletion refuses a DC's handle and
// leaves a stock object where it is.
bool TakeOut(win::HGDIOBJ handle, bool deletion)
{
    std::shared_ptr<GdiObject> doomed; // released outside the lock
    HandleTable& t = Table();
    // Locked after doomed is declared, so it unlocks before doomed is destroyed. An object
    // destructor that calls into the table would otherwise wait on a mutex its own thread holds.
    std::lock_guard lock(t.mutex);
    const auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (it == t.objects.end())
        return false;
    const win::DWORD type = it->second->ObjectType();
    const bool dc = type == win::OBJ_DC || type == win::OBJ_MEMDC;
    if (deletion && dc)
        return false;
    // Only a deletion spares stock objects; RemoveObject takes them out too.
    if (deletion && it->second->IsStock())
        return true;
    doomed = std::move(it->second);
    // A DC may keep the object alive, and HandleOf must then give null, not a dead handle.
    doomed->handle_.store(0, std::memory_order_release);
    t.objects.erase(it);
    // Reached for a DC only through RemoveObject, since deletion has refused it above.
    if (dc)
        t.removedDcs.fetch_add(1, std::memory_order_release);
    return true;
}

bool RemoveObject(win::HGDIOBJ handle)
{
    return TakeOut(handle, false);
}

bool DeleteFromTable(win::HGDIOBJ handle)
{
    return TakeOut(handle, true);
}

uint64_t RemovedDcCount()
{
    return Table().removedDcs.load(std::memory_order_acquire);
}

win::HGDIOBJ HandleOf(const GdiObject* object)
{
    return object ? reinterpret_cast<win::HGDIOBJ>(object->handle_.load(std::memory_order_acquire)) : nullptr;
}

} // namespace gdi
