// Whole-file replacement and line streams on POSIX files.
#include "platform/core/FileWrites.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace paddock {
namespace fs = std::filesystem;
namespace {

std::string failed(std::string_view action, const fs::path& file, int error) {
    return std::string(action) + " " + file.string() + ": " + std::strerror(error);
}

// False with errno set unless every byte went out.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A write past `ulimit -f` raises SIGXFSZ, which would end the run before it can say so; ignored, the
// write fails with EFBIG instead.
void failWritesPastTheSizeLimit() {
    static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    (void)ignored;
}

} // namespace

std::optional<std::string> replaceFile(const fs::path& file, std::string_view bytes) {
    failWritesPastTheSizeLimit();
    const fs::path temporary = file.string() + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return failed("creating", temporary, errno);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return failed("writing", temporary, written ? errno : writeError);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return failed("replacing", file, renameError);
    }
    return std::nullopt;
}

std::unique_ptr<StreamFile> StreamFile::open(const fs::path& file, std::string& whyNot) {
    failWritesPastTheSizeLimit();
    if (file == "-") {
        const int fd = ::dup(STDOUT_FILENO);
        if (fd < 0) whyNot = failed("opening", "standard output", errno);
        return fd < 0 ? nullptr : std::unique_ptr<StreamFile>(new StreamFile(fd, "standard output"));
    }
    // Non-blocking only for the open: a FIFO with no reader fails (ENXIO) instead of holding the run.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        whyNot =
            errno == ENXIO ? file.string() + " is a FIFO that nothing reads" : failed("opening", file, errno);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::unique_ptr<StreamFile>(new StreamFile(fd, file));
}

StreamFile::~StreamFile() {
    ::close(fd_);
}

void StreamFile::write(std::string_view bytes) {
    if (failure_) return;
    if (!writeAll(fd_, bytes)) failure_ = failed("writing", shown_, errno);
}

} // namespace paddock
