// Building and starting the share intent. Off the phone the bridge records each step for the dump and
// shows the invitation text.
#include "frontend/share.h"

#include "platform/Engine.h"

namespace paddock {

void share::describe(ClassBuilder<share>& c) {
    c.op("shareus", &share::shareus, "send the share invitation");
}

void share::shareus() {
    AndroidBridge& android = engine().android();
    const std::string intentClass = "android.content.Intent";
    const std::string link = engine().settings().storeLink();
    const int intent = android.newObject(intentClass);
    android.call(intent, "setAction", {android.getStatic(intentClass, "ACTION_SEND")});
    android.call(intent, "setType", {"text/plain"});
    android.call(intent, "putExtra", {android.getStatic(intentClass, "EXTRA_SUBJECT"), kSubject});
    android.call(intent, "putExtra", {android.getStatic(intentClass, "EXTRA_TEXT"), link});
    android.startActivity(intent);
    android.showShareText(std::string(kSubject) + " " + link);
}

} // namespace paddock
