// Size-capped reading of input files, and the NUL and UTF-8 checks of their text.
#include "platform/core/BoundedText.h"

#include "platform/core/ShownText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace paddock {

TextFile readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, Pipes pipes) {
    TextFile result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.error = errno == ENOENT ? std::string("missing") : std::string(std::strerror(errno));
        result.refusedBySystem = errno != ENOENT && errno != ENOTDIR;
        return result;
    }
    struct stat info {};
    const bool pipe = ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode) && pipes == Pipes::Read;
    // A pipe is read as it comes; one with no writer left reads as its end at once.
    if (pipe) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (::fstat(fd, &info) != 0) {
        result.error = std::string(std::strerror(errno));
    } else if (!S_ISREG(info.st_mode) && !pipe) {
        result.error = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.error = "larger than the limit of " + byteSize(maxBytes);
    } else {
        // The size may change while the file is read: read at most one byte past the limit to know.
        result.text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        for (;;) {
            const std::size_t room = maxBytes + 1 - result.text.size();
            const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.error = std::string(std::strerror(errno));
                break;
            }
            if (n == 0) break;
            result.text.append(buffer, static_cast<std::size_t>(n));
            if (result.text.size() > maxBytes) {
                result.error = "larger than the limit of " + byteSize(maxBytes);
                break;
            }
        }
    }
    ::close(fd);
    if (result.error) result.text = std::string();
    return result;
}

std::optional<TextFault> checkInputText(std::string& text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        if (const auto bad = invalidUtf8At(std::string_view(text).substr(0, nul)))
            return TextFault{*bad, "invalid UTF-8"};
        return TextFault{nul, "a NUL byte"};
    }
    if (const auto bad = invalidUtf8At(text)) return TextFault{*bad, "invalid UTF-8"};
    return std::nullopt;
}

std::string byteSize(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace paddock
