/*
 * Keeps copies of bytes by exact path in one process-wide table. A mutex guards the map, and an
 * atomic flag beside it lets lookups return before locking while the map is empty. Entries are
 * shared pointers to constant data, so bytes a reader holds outlive their replacement or removal.
 */
#include "platform/kernel/MemoryFiles.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace kernel {

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, ServedBytes, std::less<>> files;
    // Lets every open of a program that serves nothing skip the lock.
    std::atomic<bool> any{false};
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void ServeFromMemory(std::string_view path, std::span<const uint8_t> bytes)
{
    // Copied before locking, so the mutex is not held while the bytes are duplicated.
    auto copy = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    r.files.insert_or_assign(std::string(path), std::move(copy));
    r.any = true;
}

void StopServing(std::string_view path)
{
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    if (auto it = r.files.find(path); it != r.files.end())
        r.files.erase(it);
    // Other paths may still be served, so the flag follows the map.
    r.any = !r.files.empty();
}

ServedBytes ServedFile(std::string_view path)
{
    Registry& r = TheRegistry();
    if (!r.any)
        return nullptr;
    std::lock_guard guard(r.lock);
    auto it = r.files.find(path);
    return it == r.files.end() ? nullptr : it->second;
}

} // namespace kernel
