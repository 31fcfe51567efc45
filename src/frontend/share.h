// The main menu's share button: sends a download invitation with the store-page link through an
// Android send intent, started directly (no chooser).
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class share : public Behaviour {
public:
    static constexpr const char* className = "share";
    static void describe(ClassBuilder<share>& c);

    static constexpr const char* kSubject = "Hi Guys Download This Game At";

    void shareus();
};

} // namespace paddock
