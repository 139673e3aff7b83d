#pragma once
// Finds installed faces through fontconfig and realises them with FreeType:
// hinted, rendered without anti-aliasing, so text is the same on every run
// and colour-keyed drawings stay exact. Realised instances are shared and
// kept while in use; the engine lives for the whole process.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi/FontInstance.h"

namespace gdi {

struct FontRequest {
    std::string faceName;
    int32_t height = 0;     // negative: em height; positive: cell height; 0: default
    int32_t width = 0;      // average character width; 0: the face's own
    int32_t escapement = 0; // tenths of a degree; turned to the nearest quarter turn
    int32_t weight = 0;     // FW_*; 600 and above is bold
    bool italic = false;
};

class FontEngine {
public:
    static FontEngine& Instance();

    // Never null: a face that cannot be found gives the fallback face, and
    // with no usable face at all, an instance that draws nothing.
    std::shared_ptr<const FontInstance> Realize(const FontRequest& request);

    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

private:
    FontEngine();
    ~FontEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gdi
