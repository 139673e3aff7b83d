#pragma once
// The full-size atlas, written once per benchmark run into a scratch
// directory and removed at exit. A child process writes it, so that the
// memory the writer takes does not count as the measured program's.

#include "atlasgen/AtlasWriter.h"
#include "atlasgen/CanvasPainting.h"
#include "atlasgen/CatalogAtlas.h"
#include "atlasgen/FullAtlas.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace benchatlas {

struct FullAtlasDir {
    explicit FullAtlasDir(const std::string& name)
    {
        dir = std::filesystem::temp_directory_path() / ("zafirel-" + name + "-" + std::to_string(::getpid()));
        const pid_t writer = ::fork();
        if (writer == 0) {
            const atlasgen::BuiltAtlas demo = atlasgen::BuildCatalogAtlas(atlasgen::DemoCatalog());
            atlasgen::WriteAtlas(atlasgen::BuildFullAtlas(demo, atlasgen::DemoCatalog()), dir);
            // No fontconfig teardown here: the font engine this process was
            // forked from still holds its configuration, and the teardown
            // aborts on the caches that keeps. The exit gives everything back.
            ::_exit(0);
        }
        int status = 0;
        if (writer < 0 || ::waitpid(writer, &status, 0) != writer || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the full-size atlas could not be written");
    }
    ~FullAtlasDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    FullAtlasDir(const FullAtlasDir&) = delete;
    FullAtlasDir& operator=(const FullAtlasDir&) = delete;

    std::filesystem::path dir;
};

} // namespace benchatlas
