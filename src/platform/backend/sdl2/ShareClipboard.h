// Off the phone, a share invitation goes to the desktop's clipboard: each invitation the Android bridge
// records is copied there once, and a log line (which the window shows) says so.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace paddock {

class Engine;

class ShareClipboard {
public:
    using Copy = std::function<bool(const std::string& text)>; // true when the clipboard took it

    // Copies with SDL's clipboard.
    ShareClipboard();
    explicit ShareClipboard(Copy copy) : copy_(std::move(copy)) {}

    // Once a frame: copies the invitations recorded since the last call.
    void update(Engine& engine);

private:
    Copy copy_;
    std::size_t seen_ = 0; // bridge records already looked at
};

} // namespace paddock
