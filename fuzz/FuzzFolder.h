// A scratch folder of one fuzzing process under the system's temporary folder, removed at exit, with a
// helper that writes a file into it. Shared by the fuzz targets; a crash or sanitizer report is a bug.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace paddock::fuzz {

class FuzzFolder {
public:
    explicit FuzzFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("paddock-fuzz-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& relative, std::string_view text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

// A message the game prints must be one line without control bytes; anything else is a bug.
inline void requireOneLine(std::string_view message) {
    for (char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
}

} // namespace paddock::fuzz
