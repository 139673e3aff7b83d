// The splash texts go through cairo's font selection, which keeps
// fontconfig's configuration until it is released: released once the tests
// are over, before the leak checker of the sanitizer build looks.

#include "atlasgen/CanvasPainting.h"

#include <gtest/gtest.h>

namespace {

class TextCaches : public ::testing::Environment {
public:
    void TearDown() override { atlasgen::ReleaseTextCaches(); }
};

const auto* const kTextCaches = ::testing::AddGlobalTestEnvironment(new TextCaches);

} // namespace
