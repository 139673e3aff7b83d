#pragma once
// Paths served from memory: a frame that feeds a reader thousands of
// inputs a second (the fuzz targets) gives each input as the bytes of a
// path, so the reader opens it through its own entry points without a
// file being written. A served path is matched exactly as it is given to
// File::Open and FileExists, before any mapping; it is read-only. Nothing
// is served unless a frame asks, and then every other path goes to the
// disk as ever.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kernel {

using ServedBytes = std::shared_ptr<const std::vector<uint8_t>>;

// From now on the path reads as a copy of the bytes. Files already open
// on an earlier copy keep reading that one.
void ServeFromMemory(std::string_view path, std::span<const uint8_t> bytes);
// The path is read from the disk again.
void StopServing(std::string_view path);
// The bytes served for the path; null when it is not served.
ServedBytes ServedFile(std::string_view path);

} // namespace kernel
