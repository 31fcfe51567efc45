// The loading screen "Loading": loads the level scene in the background, lets it take over as soon as it
// has loaded, and shows the load's progress on a bar until then.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Image;

class LoadingBarScript : public Behaviour {
public:
    static constexpr const char* className = "LoadingBarScript";
    static void describe(ClassBuilder<LoadingBarScript>& c);

    Ref<Image> loadingbar; // its fill amount is the bar

    void start() override;
    void LoadButton();

private:
    Sequence LoadAsynchronously();
};

} // namespace paddock
