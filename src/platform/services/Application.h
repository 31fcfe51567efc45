// Application-level requests: quit, open a web page. In headless runs a page is only logged; in a window
// it is opened with the desktop's opener, started directly (no shell), and only for http and https links.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace paddock {

class Application {
public:
    // `opener` is the program started with the link (tests give their own).
    explicit Application(bool headless, std::string opener = "xdg-open")
        : headless_(headless), opener_(std::move(opener)) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // False (and nothing opened) for anything but an http or https link.
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return urls_; }

    static bool isWebLink(const std::string& url);

private:
    bool headless_;
    std::string opener_;
    bool quitRequested_ = false;
    std::vector<std::string> urls_;
};

} // namespace paddock
