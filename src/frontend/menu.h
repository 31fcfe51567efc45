// The main menu "Menu": play goes to the stable after an interstitial, rate opens the store page, exit
// asks first through a popup whose no button hides it a second later. Every operation is a button's.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class menu : public Behaviour {
public:
    static constexpr const char* className = "menu";
    static void describe(ClassBuilder<menu>& c);

    Ref<SceneObject> exitpopup; // the exit confirmation with its yes and no buttons

    void start() override;
    void play();
    void rateus();
    void exit();
    void exityes();
    void exitno();

private:
    Sequence closeExit();
};

} // namespace paddock
