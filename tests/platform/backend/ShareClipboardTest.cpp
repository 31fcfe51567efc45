// Share invitations reach the desktop's clipboard once each, with a line in the log saying so.
#include "platform/backend/sdl2/ShareClipboard.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace paddock {
namespace {

TEST(ShareClipboardTest, EachInvitationIsCopiedOnceAndSaidSo) {
    Engine engine;
    std::vector<std::string> copied;
    // Captured by reference, so changing it later changes what the clipboard callback answers.
    bool takes = true;
    ShareClipboard clipboard([&](const std::string& text) {
        copied.push_back(text);
        return takes;
    });
    // With no invitation waiting, the callback must not be called at all.
    clipboard.update(engine);
    EXPECT_TRUE(copied.empty());
    const int intent = engine.android().newObject("android.content.Intent");
    engine.android().startActivity(intent);
    engine.android().showShareText("Come and play https://example.org");
    clipboard.update(engine);
    // The second update finds nothing new, so the list still holds one text.
    clipboard.update(engine);
    EXPECT_EQ(copied, std::vector<std::string>{"Come and play https://example.org"});
    // A refused text is still handed to the callback once; only the log line differs.
    takes = false;
    engine.android().showShareText("again");
    clipboard.update(engine);
    EXPECT_EQ(copied.back(), "again");
    EXPECT_EQ(engine.log().lines(),
              (std::vector<std::string>{"Share: the invitation is on the clipboard",
                                        "Share: the clipboard did not take the invitation"}));
}

} // namespace
} // namespace paddock
