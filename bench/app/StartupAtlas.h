#pragma once
// The full-size atlas the start-up benchmarks share: written once per run of
// the benchmark program, on first use.

#include "../FullAtlasDir.h"

namespace startupbench {

inline const benchatlas::FullAtlasDir& Atlas()
{
    static benchatlas::FullAtlasDir atlas("startup-bench");
    return atlas;
}

} // namespace startupbench
