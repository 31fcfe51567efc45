// Reading and saving the settings file. Names and values are separated by the first "="; spaces around
// both are ignored. Every name is known and every value checked, so a typo is reported, not ignored.
#include "platform/services/Settings.h"

#include "platform/core/BoundedText.h"
#include "platform/core/ShownText.h"
#include "platform/services/Application.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

namespace paddock {
namespace fs = std::filesystem;
namespace {

// Names that linesToWrite() appends when the file lacks them. A new setting needs an entry here
// and a branch in both parseLine() and valueText(), since valueText() answers any name it does not
// know with the mute value.
constexpr const char* kNames[] = {"store_link", "volume", "mute"};

std::string trimmed(const std::string& text) {
    // The set includes "\r" so that a file with CRLF line ends parses like one with plain line
    // ends; readFile() splits at "\n" only.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The name of a "name = value" line, or empty for comments, blank lines and broken lines.
std::string nameOf(const std::string& line) {
    const std::string text = trimmed(line);
    if (text.empty() || text[0] == '#') return {};
    // This must split a line just as parseLine() does, because linesToWrite() relies on it to tell
    // which lines hold a value to replace.
    const auto eq = text.find('=');
    return eq == std::string::npos ? std::string() : trimmed(text.substr(0, eq));
}

// Values shown in errors are cut and kept printable.
std::string shown(const std::string& value) {
    std::string out;
    // The unsigned type matters: with a signed char, UTF-8 bytes from 0x80 up would be negative,
    // compare below 0x20 and turn into "?".
    for (unsigned char c : value.substr(0, 60))
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return value.size() > 60 ? out + "..." : out;
}

} // namespace

Settings::Settings(fs::path file, const std::function<void(const std::string&)>& log)
    : file_(std::move(file)) {
    if (file_.empty()) return;
    std::vector<std::string> lines;
    // A file that cannot be read leaves lines_ empty and every value at its default. Only a
    // missing one leaves broken_ false, so save() may still create it.
    if (auto problem = readFile(lines)) {
        if (log) log("settings: " + *problem + "; using the defaults");
        return;
    }
    std::string first;
    int problems = 0;
    // Parsing goes on past a bad line, so good lines on either side of it still take effect. Only
    // the first problem is kept in full, with its line counted from 1; the others are just
    // counted.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string name;
        if (auto problem = parseLine(lines[i], name)) {
            if (problems++ == 0) first = file_.string() + ":" + std::to_string(i + 1) + ": " + *problem;
        }
    }
    lines_ = std::move(lines);
    if (problems) {
        // One bad line is enough to make save() refuse the whole file.
        broken_ = true;
        if (log)
            log("settings: " + first +
                (problems > 1 ? " (and " + std::to_string(problems - 1) + " more)" : "") +
                "; using the defaults there, and the file is left as it is");
    }
}

std::optional<std::string> Settings::readFile(std::vector<std::string>& lines) {
    // Read as every input file is: capped, a regular file only, and UTF-8 text without NUL bytes.
    const std::string name = shownText(file_.string(), 200);
    TextFile read = readBoundedFile(file_, kLargestFile);
    // The one failure that does not set broken_, as there is no player's text to protect.
    if (read.error && *read.error == "missing") return "no file at " + name;
    if (read.error) {
        broken_ = true;
        return name + " is not a file the game can read (" + *read.error + ")";
    }
    if (auto fault = checkInputText(read.text)) {
        broken_ = true;
        return name + " holds " + fault->what + " at byte " + std::to_string(fault->offset);
    }
    // Without a final "\n", find() gives npos and min() turns that into the text's size, so "a\nb"
    // and "a\nb\n" both give two lines. The file therefore gains no blank line each time save()
    // ends every line with "\n".
    std::size_t at = 0;
    while (at < read.text.size()) {
        const std::size_t end = std::min(read.text.find('\n', at), read.text.size());
        lines.push_back(read.text.substr(at, end - at));
        at = end + 1;
    }
    return std::nullopt;
}

// Stores a good value straight into its member and returns nullopt; on a problem the member keeps
// what it had. When a name appears twice, the later line wins.
std::optional<std::string> Settings::parseLine(const std::string& line, std::string& name) {
    const std::string text = trimmed(line);
    if (text.empty() || text[0] == '#') return std::nullopt;
    const auto eq = text.find('=');
    if (eq == std::string::npos) return "expected name = value, found \"" + shown(text) + "\"";
    name = trimmed(text.substr(0, eq));
    std::string value = trimmed(text.substr(eq + 1));
    // A comment after a value needs a space before its "#", so a link with a "#part" stays whole.
    // For "80   # 0 to 100" the match is at index 4, and trimming what precedes it leaves "80".
    if (const auto hash = value.find(" #"); hash != std::string::npos) value = trimmed(value.substr(0, hash));
    if (name == "store_link") {
        if (!Application::isWebLink(value))
            return "store_link must be an http or https link, found \"" + shown(value) + "\"";
        storeLink_ = value;
    } else if (name == "volume") {
        int v = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The end check refuses text after the digits, such as "80%". Empty text and numbers too
        // large for int come back as an error in ec.
        if (ec != std::errc() || end != value.data() + value.size() || v < 0 || v > 100)
            return "volume must be a whole number from 0 to 100, found \"" + shown(value) + "\"";
        volume_ = v;
    } else if (name == "mute") {
        if (value != "true" && value != "false")
            return "mute must be true or false, found \"" + shown(value) + "\"";
        mute_ = value == "true";
    } else {
        return "unknown setting \"" + shown(name) + "\"";
    }
    return std::nullopt;
}

void Settings::setVolume(int volume) {
    // The same range parseLine() accepts, so a saved volume always reads back: 150 is stored as
    // 100.
    volume_ = std::clamp(volume, 0, 100);
}

std::string Settings::valueText(const std::string& name) const {
    if (name == "store_link") return storeLink_;
    if (name == "volume") return std::to_string(volume_);
    return mute_ ? "true" : "false";
}

// Builds the new file text from the lines as read: comments and blank lines are copied, lines with
// a value are rewritten, and absent settings are added at the end.
std::vector<std::string> Settings::linesToWrite() const {
    std::vector<std::string> out;
    std::vector<std::string> written;
    // With no file, or an empty one, the new file starts with a short guide.
    if (lines_.empty())
        out = {"# Paddock settings: one \"name = value\" a line.",
               "# store_link: the store page that rate and share use (http or https)",
               "# volume: 0 to 100; mute: true or false"};
    for (const std::string& line : lines_) {
        const std::string name = nameOf(line);
        if (name.empty()) {
            out.push_back(line);
            continue;
        }
        // A changed value replaces the old one; a trailing comment stays.
        const auto eq = line.find('=');
        // The search starts at the "=" and finds the last space before the "#", so "volume = 80
        // # loud" becomes "volume = 50 # loud" once the volume is 50. A name that appears twice
        // gets the current value on both lines.
        const auto hash = line.find(" #", eq);
        std::string rest = hash == std::string::npos ? std::string() : line.substr(hash);
        out.push_back(line.substr(0, eq + 1) + " " + valueText(name) + rest);
        written.push_back(name);
    }
    for (const char* name : kNames)
        if (std::find(written.begin(), written.end(), name) == written.end())
            out.push_back(std::string(name) + " = " + valueText(name));
    return out;
}

std::optional<std::string> Settings::save() {
    // A store in memory only reports success without writing.
    if (file_.empty()) return std::nullopt;
    if (broken_) return "settings: " + file_.string() + " could not be read, so it is left as it is";
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (error)
        return "settings: cannot make the folder " + file_.parent_path().string() + ": " + error.message();
    // The temporary sits in the same folder because a rename cannot cross file systems. The
    // process id keeps two running games from writing to the same one.
    const fs::path temporary = file_.string() + ".tmp" + std::to_string(::getpid());
    std::vector<std::string> lines = linesToWrite();
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        // Flushing first brings a late write error, such as a full disk, into the stream's state.
        // The same test catches a failed open, and the inner block closes the file before the
        // rename.
        out.flush();
        if (!out) {
            fs::remove(temporary, error);
            return "settings: cannot write " + temporary.string();
        }
    }
    fs::rename(temporary, file_, error);
    if (error) {
        fs::remove(temporary, error);
        return "settings: cannot replace " + file_.string();
    }
    // Updated only after the rename succeeded, so lines_ matches the file and the next save builds
    // on it.
    lines_ = std::move(lines);
    return std::nullopt;
}

} // namespace paddock
