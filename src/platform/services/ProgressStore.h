// The player's saved progress: integers under string keys, kept in one JSON file.
// Changes are written by commit() (once a frame) through a flushed temporary that is renamed over the
// save, so a crash leaves either the old or the new file. A damaged save is kept aside, never lost.
#pragma once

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

    // Only for tests: called after each step of a commit.
    struct TestHooks {
        std::function<void(CommitStep)> afterStep;
    };

    // An empty path makes a store that lives in memory only. `report` gets one line per problem found
    // in the save while loading (standard error when not given).
    explicit ProgressStore(std::filesystem::path file, std::function<void(const std::string&)> report = {});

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
    std::optional<std::string> write(const std::string& text) const;
    void reached(CommitStep step) const;

    std::filesystem::path file_;
    std::filesystem::path temporary_;
    std::function<void(const std::string&)> report_;
    std::map<std::string, int, std::less<>> values_;
    bool dirty_ = false;
    TestHooks hooks_;
};

} // namespace paddock
