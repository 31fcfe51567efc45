// Copying share invitations to the clipboard.
#include "platform/backend/sdl2/ShareClipboard.h"

#include "platform/Engine.h"

#include <SDL.h>

namespace paddock {

ShareClipboard::ShareClipboard()
    : copy_([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }) {}

void ShareClipboard::update(Engine& engine) {
    const auto& records = engine.android().intents();
    // A scene change makes a new engine only in tests; the record only grows in a run.
    if (seen_ > records.size()) seen_ = 0;
    for (; seen_ < records.size(); ++seen_) {
        const std::string& record = records[seen_];
        if (!record.starts_with("share ")) continue;
        const bool copied = copy_(record.substr(6));
        engine.log().line(copied ? "Share: the invitation is on the clipboard"
                                 : "Share: the clipboard did not take the invitation");
    }
}

} // namespace paddock
