#pragma once
// The data store opened on one atlas file from a fuzz input, the others
// empty or absent, through its own entry point as at start-up. The files
// are served from memory, so no input is written to disk.

#include "data/AtlasStore.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace fuzzing {

// Opens the store with the input as the file of the extension ("kda",
// "kdc", "kdu", ...); the whole files not given are empty, the others not
// found. Closes it again when it goes.
class AtlasScratch {
public:
    AtlasScratch(std::string_view extension, std::span<const uint8_t> bytes);
    ~AtlasScratch();
    AtlasScratch(const AtlasScratch&) = delete;
    AtlasScratch& operator=(const AtlasScratch&) = delete;

    // Whether the store opened (a whole file that could not be read is no fault).
    bool Opened() const { return opened_; }

private:
    std::string_view extension_;
    bool opened_ = false;
};

} // namespace fuzzing
