// Loading, checking and crash-safe writing of the save file. Assumes a POSIX file system where rename
// within one folder atomically replaces the target, and fsync makes data and folder entries durable.
#include "platform/services/ProgressStore.h"

#include "platform/core/BoundedText.h"
#include "platform/core/JsonReader.h"
#include "platform/core/ShownText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace paddock {
namespace fs = std::filesystem;

namespace {
using Values = std::map<std::string, int, std::less<>>;

constexpr std::size_t kShownChars = 40;
// A save is one flat object; anything deeper is damage, and is reported without walking it far.
constexpr int kMaxSaveNesting = 16;
// Longest file name most file systems take (NAME_MAX).
constexpr std::size_t kMaxNameBytes = 255;
// Room for the longest suffix of a side file: ".damaged.N" or ".PID-N.tmp".
constexpr std::size_t kMaxSuffixBytes = 32;
constexpr std::string_view kDamaged = ".damaged";

std::string quoted(const fs::path& path) {
    return quotedText(path.string(), 200);
}

std::string systemError(std::string_view action, const fs::path& path) {
    return std::string(action) + ' ' + quoted(path) + " failed: " + std::strerror(errno);
}

// A value as it appears in the file, cut short so a report stays one readable line.
std::string shortText(const nlohmann::ordered_json& value) {
    return shownText(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kShownChars);
}

std::optional<int> asInt(const nlohmann::ordered_json& value) {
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
std::variant<Values, std::string> parseSave(std::string text) {
    if (text.empty()) return std::string("the file is empty");
    if (auto fault = checkInputText(text))
        return "not valid JSON (" + fault->what + " at byte " + std::to_string(fault->offset) + ")";
    auto read = readJson(text, kMaxSaveNesting);
    if (auto* fault = std::get_if<JsonFault>(&read))
        return "not valid JSON (" + fault->what +
               (fault->offset ? " at byte " + std::to_string(*fault->offset) : std::string()) + ")";
    const Json& document = std::get<Json>(read);
    if (!document.is_object()) return "not a JSON object (found " + std::string(document.type_name()) + ")";
    Values values;
    for (const auto& item : document.items()) {
        std::optional<int> number = asInt(item.value());
        if (!number)
            return "the value of " + quotedText(item.key(), kShownChars) +
                   " is not an integer in int range (found " + shortText(item.value()) + ")";
        values.emplace_hint(values.end(), item.key(), *number);
    }
    return values;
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

// `name` cut to at most `bytes`, at a character boundary.
std::string cutName(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

// What a path that is there but not a regular file is, for the refusal.
std::string kindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::symlink:
        return "a symbolic link";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    case fs::file_type::fifo:
        return "a FIFO";
    case fs::file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// The number of a damaged save's name: NAME.damaged is 0, NAME.damaged.N is N.
std::optional<long> damagedNumber(const std::string& name, const std::string& base) {
    if (!name.starts_with(base)) return std::nullopt;
    const std::string rest = name.substr(base.size());
    if (rest.empty()) return 0;
    if (rest.size() < 2 || rest.size() > 10 || rest[0] != '.') return std::nullopt;
    if (!std::all_of(rest.begin() + 1, rest.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stol(rest.substr(1));
}

} // namespace

ProgressStore::ProgressStore(fs::path file, std::function<void(const std::string&)> report)
    : file_(std::move(file)), report_(std::move(report)) {
    if (!report_) report_ = [](const std::string& line) { std::cerr << line << '\n'; };
    if (file_.empty()) return;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file_, error);
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular) {
        // Never replaced by a save: a link, a device or a FIFO is not ours to overwrite.
        refusal_ = "save file " + quoted(file_) + " is " +
                   (status.type() == fs::file_type::none ? "not readable (" + error.message() + ")"
                                                         : kindOf(status.type())) +
                   ", not a regular file; give --save a regular file or a new name";
        return;
    }
    if (auto whyNot = lock()) {
        refusal_ = "save file " + quoted(file_) + " " + *whyNot;
        return;
    }
    removeStaleTemporaries();
    load();
}

ProgressStore::~ProgressStore() {
    if (lockFd_ >= 0) ::close(lockFd_); // releases the lock
}

fs::path ProgressStore::sibling(std::string_view suffix) const {
    const std::string name = file_.filename().string();
    // One stem for every side file, so that a long save name's temporaries and damaged copies are found.
    return file_.parent_path() / (cutName(name, kMaxNameBytes - kMaxSuffixBytes) + std::string(suffix));
}

std::optional<std::string> ProgressStore::lock() {
    if (lockFd_ >= 0) return std::nullopt;
    const fs::path lockFile = sibling(".lock");
    // The lock file is never followed through a link, and stays: removing it would race a new holder.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int openError = errno;
        std::error_code ignored;
        // No folder yet, or one that cannot be written: nothing can be saved, and the commit says so.
        if (fs::symlink_status(lockFile, ignored).type() == fs::file_type::not_found) return std::nullopt;
        return "cannot be locked: its lock " + quoted(lockFile) + " cannot be opened (" +
               std::strerror(openError) + "); remove it or give --save another file";
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held)
            return "is in use by another instance of the game (its lock " + quoted(lockFile) + " is held)";
        return std::nullopt; // a file system without locks: as good as it gets there
    }
    lockFd_ = fd;
    return std::nullopt;
}

void ProgressStore::removeStaleTemporaries() const {
    if (lockFd_ < 0) return; // only under the lock do the temporaries of this save belong to no one
    const std::string prefix = sibling(".").filename().string();
    std::error_code error;
    fs::path folder = file_.parent_path();
    if (folder.empty()) folder = ".";
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Ours: NAME.PID-N.tmp, and NAME.tmp from older builds.
        const bool legacy = entry.path() == sibling(".tmp");
        const bool numbered = name.size() > prefix.size() + 4 && name.starts_with(prefix) &&
                              name.ends_with(".tmp") &&
                              std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end() - 4,
                                          [](unsigned char c) { return std::isdigit(c) || c == '-'; });
        if (legacy || numbered) fs::remove(entry.path(), error);
    }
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
    TextFile read = readBoundedFile(file_, kMaxSaveBytes);
    if (read.error && *read.error == "missing") return; // first run
    if (read.refusedBySystem) {
        // Not damaged: the progress in it is only out of reach, and must not be moved or replaced.
        refusal_ = "save file " + quoted(file_) + " cannot be read (" + *read.error +
                   "); it was left as it is; give the game access to it or give --save another file";
        return;
    }
    if (read.error) {
        setAside("it could not be read (" + *read.error + ")");
        return;
    }
    auto parsed = parseSave(std::move(read.text));
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        setAside(*problem);
        return;
    }
    values_ = std::move(std::get<Values>(parsed));
}

void ProgressStore::setAside(const std::string& problem) {
    std::string line = "save file " + quoted(file_) + " is damaged: " + problem;
    // The next number after the highest there, so that the kept ones are always the newest.
    const std::string base = sibling(kDamaged).filename().string();
    fs::path folder = file_.parent_path();
    if (folder.empty()) folder = ".";
    std::vector<long> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (auto n = damagedNumber(entry.path().filename().string(), base)) numbers.push_back(*n);
    long next = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end()) + 1;
    std::optional<fs::path> moved;
    long used = next;
    std::string why = "no free name to move it to";
    for (int attempt = 0; attempt < 100 && !moved; ++attempt, ++next) {
        const std::string suffix = std::string(kDamaged) + (next == 0 ? "" : "." + std::to_string(next));
        const fs::path target = sibling(suffix);
        used = next;
        // link() refuses an existing name, so nothing is replaced even if another process races us.
        if (::link(file_.c_str(), target.c_str()) == 0) {
            ::unlink(file_.c_str()); // if this fails the next save replaces it; the content is kept aside
            moved = target;
        } else if (errno != EEXIST) {
            // No hard links here (some file systems): check the name, then rename.
            if (fs::symlink_status(target, error).type() != fs::file_type::not_found) continue;
            if (::rename(file_.c_str(), target.c_str()) == 0)
                moved = target;
            else
                why = std::strerror(errno);
            break;
        }
    }
    if (moved) {
        line += "; moved it to " + quoted(*moved) + " and starting from defaults";
        numbers.push_back(used);
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t i = 0; i + kKeptDamaged < numbers.size(); ++i) {
            const std::string suffix =
                std::string(kDamaged) + (numbers[i] == 0 ? "" : "." + std::to_string(numbers[i]));
            fs::remove(sibling(suffix), error);
        }
    } else {
        line += "; could not move it aside (" + why +
                "), starting from defaults and replacing it on the next save";
    }
    report_(line);
    dirty_ = true; // write a fresh, readable save on the next commit
}

std::optional<std::string> ProgressStore::commit() {
    if (!dirty_) return std::nullopt;
    if (file_.empty()) {
        dirty_ = false;
        return std::nullopt;
    }
    if (refusal_) return refusal_;
    Json document = Json::object();
    for (const auto& [key, value] : values_)
        appendNewKey(document, key, value); // sorted and unique already
    // Keys that are not UTF-8 cannot be written as JSON; they are saved with replacement characters.
    std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (auto error = write(text)) return "save file " + quoted(file_) + " could not be written: " + *error;
    dirty_ = false;
    return std::nullopt;
}

std::optional<std::string> ProgressStore::write(const std::string& text) {
    fs::path folder = file_.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) return "creating folder " + quoted(folder) + " failed: " + made.message();
    if (auto whyNot = lock()) return "the save " + *whyNot;

    // A name of this process and commit alone, short enough for the file system.
    const fs::path temporary =
        sibling("." + std::to_string(::getpid()) + "-" + std::to_string(++commits_) + ".tmp");
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return systemError("creating", temporary);
    auto abandon = [&](std::string_view action) {
        std::string error = systemError(action, temporary);
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return error;
    };
    if (!writeAll(fd, text)) return abandon("writing");
    reached(CommitStep::WroteTemporary);
    if (::fsync(fd) != 0) return abandon("flushing");
    int closing = ::close(fd);
    fd = -1;
    if (closing != 0) return abandon("closing");
    reached(CommitStep::FlushedTemporary);

    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        std::string error = "replacing " + quoted(file_) + " failed: " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return error;
    }
    reached(CommitStep::Renamed);

    // The new save is in place; a folder that cannot be flushed only means a power cut might undo it.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool flushed = dir >= 0 && !hooks_.folderFlushFails && (::fsync(dir) == 0 || errno == EINVAL);
    if (hooks_.folderFlushFails) errno = EIO;
    // EINVAL: this file system cannot flush folders; the rename is all it offers.
    if (!flushed && !reportedFolderFlush_) {
        report_("save file " + quoted(file_) + " was saved, but flushing its folder " + quoted(folder) +
                " failed (" + std::strerror(errno) + "); a power cut could undo the last save");
        reportedFolderFlush_ = true;
    }
    if (dir >= 0) ::close(dir);
    if (flushed) reached(CommitStep::FlushedFolder);
    return std::nullopt;
}

void ProgressStore::reached(CommitStep step) const {
    if (hooks_.afterStep) hooks_.afterStep(step);
}

} // namespace paddock
