// The player's saved progress: integers under string keys, kept in one JSON file.
// Changes are written by commit() (once a frame) through a flushed temporary that is renamed over the
// save, so a crash leaves either the old or the new file. A damaged save is kept aside, never lost (the
// newest three), and the game starts from defaults. One instance at a time holds a save: a lock file next
// to it is held while the store lives.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace paddock {

class ProgressStore {
public:
    // The points of a commit after which a crash is survivable; tests stop the process at each.
    enum class CommitStep { WroteTemporary, FlushedTemporary, Renamed, FlushedFolder };

    // Only for tests: called after each step of a commit; `folderFlushFails` makes flushing the folder
    // fail as a disk error would.
    struct TestHooks {
        std::function<void(CommitStep)> afterStep;
        bool folderFlushFails = false;
    };

    // What is read of a save at most; a larger file is damaged.
    static constexpr std::size_t kMaxSaveBytes = 16u << 20;
    // How many damaged saves are kept aside.
    static constexpr int kKeptDamaged = 3;

    // An empty path makes a store that lives in memory only. `report` gets one line per problem found
    // in the save while loading (standard error when not given).
    explicit ProgressStore(std::filesystem::path file, std::function<void(const std::string&)> report = {});
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Why the save cannot be used at all (not a regular file, or held by another instance): the store
    // then lives in memory only and every commit fails with this line. The game stops with it.
    const std::optional<std::string>& refusal() const { return refusal_; }

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    const std::map<std::string, int, std::less<>>& values() const { return values_; }

    // Writes the save if anything changed since the last commit. Returns what went wrong if the file
    // could not be written; the changes then stay pending.
    std::optional<std::string> commit();

    const std::filesystem::path& file() const { return file_; }
    void setTestHooks(TestHooks hooks) { hooks_ = std::move(hooks); }

private:
    void load();
    void setAside(const std::string& problem);
    // Takes the lock if the folder exists; why not when another instance holds it or the lock path is
    // there but cannot be locked (a folder, a link, another user's file), so that no save goes unlocked.
    std::optional<std::string> lock();
    void removeStaleTemporaries() const;
    // A file next to the save: its name plus `suffix`, the name cut to fit the file system.
    std::filesystem::path sibling(std::string_view suffix) const;
    std::optional<std::string> write(const std::string& text);
    void reached(CommitStep step) const;

    std::filesystem::path file_;
    std::function<void(const std::string&)> report_;
    std::map<std::string, int, std::less<>> values_;
    std::optional<std::string> refusal_;
    int lockFd_ = -1;
    unsigned commits_ = 0;
    bool dirty_ = false;
    bool reportedFolderFlush_ = false;
    TestHooks hooks_;
};

} // namespace paddock
