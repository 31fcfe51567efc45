// The map-selection screen "select_map", shown in portrait: every map button leads back to the level
// selection, which turns the screen to landscape again, so the screen is never a dead end.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class MapSelection : public Behaviour {
public:
    static constexpr const char* className = "MapSelection";
    static void describe(ClassBuilder<MapSelection>& c);

    void start() override;
    // A map picked: on to the level selection.
    void chooseMap();
};

} // namespace paddock
