// The front end a run plays on: where the frame's events and input come from, how long each frame lasts,
// and where the frame is drawn. The headless one (backend/headless) plays fixed frames and draws nothing;
// the window (backend/sdl2) reads the keyboard and mouse, measures frames and draws them.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class Engine;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Feeds this frame's events into the engine's input and UI; false once the player closed it.
    virtual bool handleEvents(Engine& engine) = 0;
    // Unscaled seconds the coming frame lasts.
    virtual float frameSeconds() = 0;
    // After the engine ran the frame: the window draws it and shows it.
    virtual void endFrame(Engine& engine) = 0;
    // Unscaled seconds of the run before the coming frame.
    virtual double runTime() const = 0;
    // Once the run is over: what went wrong on the way (a screenshot not written, say); empty when
    // nothing did.
    virtual std::vector<std::string> finish() { return {}; }
};

} // namespace paddock
