// Opening links without a shell: the link is one argument of the opener, never parsed as a command.
#include "platform/services/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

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
    const char* opener = "xdg-open";
    char* const argv[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
    return true;
}

} // namespace paddock
