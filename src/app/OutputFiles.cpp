// Output paths against the files a run must never overwrite.
#include "app/OutputFiles.h"

#include "platform/core/ShownText.h"

#include <filesystem>
#include <system_error>

namespace paddock {
namespace fs = std::filesystem;
namespace {

// The path with every link and "..", so two names of one file compare equal.
fs::path resolved(const fs::path& file) {
    std::error_code error;
    fs::path path = fs::weakly_canonical(fs::absolute(file, error), error);
    return error ? file.lexically_normal() : path;
}

bool inside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

std::optional<std::string> problemOf(const fs::path& file, bool wholeFile, const RunOptions& o) {
    if (file == "-")
        return wholeFile ? std::optional<std::string>("standard output is not a file") : std::nullopt;
    const fs::path path = resolved(file);
    if (path == resolved(o.save)) return "is the save file";
    if (path == resolved(o.settings)) return "is the settings file";
    if (inside(path, resolved(o.scenes))) return "is inside the scenes folder";
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::directory) return "is a folder";
    // A FIFO would hold the run until something reads it.
    if (status.type() == fs::file_type::fifo) return "is a FIFO";
    if (wholeFile && fs::exists(status) && status.type() != fs::file_type::regular)
        return "is not a regular file";
    return std::nullopt;
}

} // namespace

std::optional<std::string> refusedOutput(const RunOptions& o) {
    const struct {
        const char* option;
        const fs::path& file;
        bool wholeFile; // replaced whole, through a temporary beside it, rather than streamed
    } outputs[] = {{"--log", o.log, false},
                   {"--dump", o.dump, true},
                   {"--screenshot", o.screenshot, true},
                   {"--record", o.record, false}};
    for (const auto& output : outputs) {
        if (output.file.empty()) continue;
        if (const auto problem = problemOf(output.file, output.wholeFile, o))
            return std::string(output.option) + ": " + quotedText(output.file.string(), 200) + " " +
                   *problem + "; give another file";
    }
    return std::nullopt;
}

} // namespace paddock
