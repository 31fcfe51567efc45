// libFuzzer target for the save file: each input is the bytes of a save. Loading must never fail for
// what the file holds: the store either reads it or moves it aside with one line and starts empty, and
// the save it writes next always reads back cleanly with the same values.
#include "FuzzFolder.h"
#include "platform/services/ProgressStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const paddock::fuzz::FuzzFolder folder("save");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec))
        std::filesystem::remove(entry.path(), ec);
    const auto save = folder.write("save.json", std::string_view(reinterpret_cast<const char*>(data), size));

    std::vector<std::string> reports;
    std::map<std::string, int, std::less<>> loaded;
    {
        paddock::ProgressStore store(save, [&](const std::string& line) { reports.push_back(line); });
        if (store.refusal()) std::abort(); // a regular file is never refused
        if (reports.size() > 1) std::abort();
        for (const auto& line : reports)
            paddock::fuzz::requireOneLine(line);
        store.setInt("fuzz", 1);
        if (store.commit()) std::abort();
        loaded = store.values();
    }
    reports.clear();
    paddock::ProgressStore again(save, [&](const std::string& line) { reports.push_back(line); });
    if (!reports.empty() || again.values() != loaded) std::abort();
    return 0;
}
