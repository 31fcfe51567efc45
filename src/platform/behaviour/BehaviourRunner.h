// Keeps the lists the frame loop walks: behaviours waiting for awake and start, and those whose class has
// an update or fixedUpdate hook. A class without an update hook is never visited per frame.
#pragma once

#include <vector>

namespace paddock {

class Behaviour;

class BehaviourRunner {
public:
    void added(Behaviour& behaviour);
    void removed(Behaviour& behaviour);
    // Called when a behaviour's enabled or active-in-hierarchy state may have changed.
    void liveStateChanged(Behaviour& behaviour, bool objectDeactivated);

    void runAwakeAndStart();
    void runUpdate();
    void runFixedUpdate();

    std::size_t updaterCount() const { return updaters_.size(); }

private:
    static void refreshUpdatable(Behaviour& behaviour);
    void queue(Behaviour& behaviour);
    static void compact(std::vector<Behaviour*>& list, std::size_t& holes);

    std::vector<Behaviour*> queue_;
    std::vector<Behaviour*> processing_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> fixedUpdaters_;
    std::size_t updaterHoles_ = 0;
    std::size_t fixedHoles_ = 0;
};

} // namespace paddock
