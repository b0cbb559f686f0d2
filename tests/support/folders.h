#pragma once

#include <filesystem>

namespace fivefold::test {

/// The root of the source tree, which holds data/ and art/.
std::filesystem::path sourceFolder();
/// The folder that holds shipped/ and packages/.
std::filesystem::path assetFolder();
/// The programs of this build.
std::filesystem::path programFolder();

/// An empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace fivefold::test
