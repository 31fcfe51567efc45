// The player's settings: the store-page link that rate and share use, and the sound volume and mute.
// They live in a small text file, one "name = value" a line and "#" starting a comment line:
//     store_link = https://play.google.com/store/apps/details?id=com.paddock.horsecare
//     volume = 80          # 0 to 100
//     mute = false         # true or false
// A missing file gives the defaults; a broken one gives the defaults for what could not be read, with
// one log line, and is never written over. Saving changes only the values that changed and keeps every
// other line as the player wrote it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace paddock {

class Settings {
public:
    static constexpr const char* kDefaultStoreLink =
        "https://play.google.com/store/apps/details?id=com.paddock.horsecare";
    static constexpr int kDefaultVolume = 80;
    static constexpr std::uintmax_t kLargestFile = 64 * 1024; // bytes; anything larger is not settings

    // Defaults only, kept in memory.
    Settings() = default;
    // Reads `file` (empty: defaults in memory); a problem with it is one line to `log`.
    Settings(std::filesystem::path file, const std::function<void(const std::string&)>& log);

    const std::string& storeLink() const { return storeLink_; }
    int volume() const { return volume_; }
    bool mute() const { return mute_; }
    void setVolume(int volume);
    void setMute(bool mute) { mute_ = mute; }

    const std::filesystem::path& file() const { return file_; }
    // Writes the file (creating its folder) through a temporary renamed over it; an error names what
    // went wrong. A file that was broken when read is kept as it is and only the values in memory change.
    std::optional<std::string> save();

private:
    std::optional<std::string> readFile(std::vector<std::string>& lines);
    std::optional<std::string> parseLine(const std::string& line, std::string& name);
    std::string valueText(const std::string& name) const;
    std::vector<std::string> linesToWrite() const;

    std::filesystem::path file_;
    std::vector<std::string> lines_; // the file as read, for saving around the player's own lines
    bool broken_ = false;
    std::string storeLink_ = kDefaultStoreLink;
    int volume_ = kDefaultVolume;
    bool mute_ = false;
};

} // namespace paddock
