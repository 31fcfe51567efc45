// Loading, checking and crash-safe writing of the save file. Assumes a POSIX file system where rename
// within one folder atomically replaces the target, and fsync makes data and folder entries durable.
#include "platform/services/ProgressStore.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>
#include <utility>
#include <variant>

namespace paddock {
namespace fs = std::filesystem;

namespace {
using Values = std::map<std::string, int, std::less<>>;

constexpr std::size_t kShownChars = 40;
constexpr int kMaxAsideNames = 10000;

std::string quoted(const fs::path& path) {
    return '"' + path.string() + '"';
}

std::string systemError(std::string_view action, const fs::path& path) {
    return std::string(action) + ' ' + quoted(path) + " failed: " + std::strerror(errno);
}

// A value as it appears in the file, cut short so a report stays one readable line.
std::string shortText(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kShownChars) return text;
    std::size_t cut = kShownChars;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // keep UTF-8 whole
    return text.substr(0, cut) + "...";
}

std::string describe(const nlohmann::json::parse_error& error) {
    std::string text = error.what();
    if (text.starts_with("[json.exception")) {
        if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    for (char& c : text) { // the last token read is raw file content
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) c = '?';
    }
    return "not valid JSON (" + text + ")";
}

std::optional<int> asInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    return std::nullopt;
}

// The values in a save's text, or what is wrong with it.
std::variant<Values, std::string> parseSave(const std::string& text) {
    if (text.empty()) return std::string("the file is empty");
    // The JSON reader stops at a NUL byte as if the text ended there; a zero-filled tail is damage.
    if (auto nul = text.find('\0'); nul != std::string::npos)
        return "not valid JSON (a NUL byte at byte " + std::to_string(nul) + ")";
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return describe(error);
    }
    if (!document.is_object()) return "not a JSON object (found " + std::string(document.type_name()) + ")";
    Values values;
    for (const auto& item : document.items()) {
        std::optional<int> number = asInt(item.value());
        if (!number)
            return "the value of " + shortText(item.key()) + " is not an integer in int range (found " +
                   shortText(item.value()) + ")";
        values.emplace(item.key(), *number);
    }
    return values;
}

struct FileText {
    std::string text;
    std::optional<std::string> error; // why the file could not be read
};

FileText readFile(const fs::path& file) {
    FileText result;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) result.error = std::strerror(errno);
        if (got <= 0) break;
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Renames `file` to FILE.damaged, FILE.damaged.1, ... never replacing a file already there. Returns the
// new name, or why the file could not be moved.
std::variant<fs::path, std::string> moveAside(const fs::path& file) {
    for (int n = 0; n < kMaxAsideNames; ++n) {
        fs::path target = file;
        target += n == 0 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        // link() refuses an existing name, so nothing is replaced even if another process races us.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str()); // if this fails the next save replaces it; the content is kept aside
            return target;
        }
        if (errno == EEXIST) continue;
        // No hard links here (some file systems): check the name, then rename.
        std::error_code error;
        if (fs::symlink_status(target, error).type() != fs::file_type::not_found) continue;
        if (::rename(file.c_str(), target.c_str()) == 0) return target;
        return std::string(std::strerror(errno));
    }
    return std::string("no free name to move it to");
}
} // namespace

ProgressStore::ProgressStore(fs::path file, std::function<void(const std::string&)> report)
    : file_(std::move(file)), report_(std::move(report)) {
    if (!report_) report_ = [](const std::string& line) { std::cerr << line << '\n'; };
    if (file_.empty()) return;
    temporary_ = file_;
    temporary_ += ".tmp";
    load();
}

int ProgressStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void ProgressStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (it->second != value) {
        it->second = value;
    } else {
        return; // unchanged: nothing to write
    }
    dirty_ = true;
}

void ProgressStore::load() {
    std::error_code error;
    fs::remove(temporary_, error); // left by a run that stopped mid-commit; the save itself is whole
    fs::file_status status = fs::status(file_, error);
    if (status.type() == fs::file_type::not_found) return; // first run
    if (status.type() == fs::file_type::none) {
        report_("save file " + quoted(file_) + " could not be checked (" + error.message() +
                "); starting from defaults");
        return;
    }
    if (status.type() != fs::file_type::regular) {
        // Not ours to move (a folder, a device...): leave it, and let the first save say why it failed.
        report_("save file " + quoted(file_) + " is not a regular file; starting from defaults");
        return;
    }
    FileText read = readFile(file_);
    if (read.error) {
        setAside("it could not be read (" + *read.error + ")");
        return;
    }
    auto parsed = parseSave(read.text);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        setAside(*problem);
        return;
    }
    values_ = std::move(std::get<Values>(parsed));
}

void ProgressStore::setAside(const std::string& problem) {
    auto moved = moveAside(file_);
    std::string line = "save file " + quoted(file_) + " is damaged: " + problem;
    if (auto* target = std::get_if<fs::path>(&moved))
        line += "; moved it to " + quoted(*target) + " and starting from defaults";
    else
        line += "; could not move it aside (" + std::get<std::string>(moved) +
                "), starting from defaults and replacing it on the next save";
    report_(line);
    dirty_ = true; // write a fresh, readable save on the next commit
}

std::optional<std::string> ProgressStore::commit() {
    if (!dirty_) return std::nullopt;
    if (file_.empty()) {
        dirty_ = false;
        return std::nullopt;
    }
    nlohmann::json document(nlohmann::json::value_t::object);
    for (const auto& [key, value] : values_)
        document[key] = value;
    // Keys that are not UTF-8 cannot be written as JSON; they are saved with replacement characters.
    std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (auto error = write(text)) return "save file " + quoted(file_) + " could not be written: " + *error;
    dirty_ = false;
    return std::nullopt;
}

std::optional<std::string> ProgressStore::write(const std::string& text) const {
    fs::path folder = file_.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) return "creating folder " + quoted(folder) + " failed: " + made.message();

    int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return systemError("creating", temporary_);
    auto abandon = [&](std::string_view action) {
        std::string error = systemError(action, temporary_);
        if (fd >= 0) ::close(fd);
        ::unlink(temporary_.c_str());
        return error;
    };
    if (!writeAll(fd, text)) return abandon("writing");
    reached(CommitStep::WroteTemporary);
    if (::fsync(fd) != 0) return abandon("flushing");
    int closing = ::close(fd);
    fd = -1;
    if (closing != 0) return abandon("closing");
    reached(CommitStep::FlushedTemporary);

    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        std::string error = "replacing " + quoted(file_) + " failed: " + std::strerror(errno);
        ::unlink(temporary_.c_str());
        return error;
    }
    reached(CommitStep::Renamed);

    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return systemError("opening folder", folder);
    // EINVAL: this file system cannot flush folders; the rename is all it offers.
    bool flushed = ::fsync(dir) == 0 || errno == EINVAL;
    std::string error = flushed ? std::string() : systemError("flushing folder", folder);
    ::close(dir);
    if (!flushed) return error;
    reached(CommitStep::FlushedFolder);
    return std::nullopt;
}

void ProgressStore::reached(CommitStep step) const {
    if (hooks_.afterStep) hooks_.afterStep(step);
}

} // namespace paddock
