#pragma once
// A scratch atlas: writes the files a test needs (the whole files empty
// unless given), opens the data store on them and closes it afterwards.

#include "StoreFixture.h"

#include "data/AtlasStore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace storetest {

class AtlasTest : public ::testing::Test {
protected:
    AtlasTest() { zafirel::InitAtlasData(); }
    ~AtlasTest() override { zafirel::CloseAtlasData(); }

    // extension ("kda", "kdu", ...) to content; unlisted whole files are
    // written empty, unlisted index files and the windrose file not at all.
    std::map<std::string, std::string> files;

    std::string PathOf(const std::string& extension) const { return dir_ / ("Zafi21." + extension); }

    void Open()
    {
        for (const char* whole : {"kdl", "kdt", "kds"})
            files.try_emplace(whole, "");
        for (const auto& [extension, content] : files)
            dir_.Write("Zafi21." + extension, content);
        zafirel::OpenAtlasData(Names());
    }

    zafirel::TAtlasFileNames Names() const
    {
        return {PathOf("kda"), PathOf("kdc"), PathOf("kdl"), PathOf("kdu"), PathOf("kdt"), PathOf("kds"), PathOf("kdw")};
    }

    TempDir dir_;
};

} // namespace storetest
