// Opening links without a shell: the link is one argument of the opener, never parsed as a command.
#include "platform/services/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <thread>

extern char** environ;

namespace paddock {

bool Application::isWebLink(const std::string& url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    if (!scheme) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false; // no spaces or control characters in a link
    return true;
}

bool Application::openURL(const std::string& url) {
    if (!isWebLink(url)) return false;
    urls_.push_back(url);
    if (headless_) return true;
    char* const argv[] = {opener_.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv, environ) == 0) {
        // The opener may run as long as the browser it starts; a thread of its own waits for it, so that
        // it never stays behind as a zombie and the game never waits.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    return true;
}

} // namespace paddock
