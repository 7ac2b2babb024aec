#pragma once

#include <cstdlib>
#include <filesystem>

namespace Korvel {

/// An empty folder that goes away with the test.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error(name + " cannot be made");
        Path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(Path); }

    std::filesystem::path Path;
};

} // namespace Korvel
