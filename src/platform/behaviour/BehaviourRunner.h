// Keeps the lists the frame loop walks: behaviours waiting for awake and start, and those whose class has
// an update or fixedUpdate hook. A class without an update hook is never visited per frame, and a steady
// frame calls the hooks without testing each behaviour on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paddock {

class Behaviour;

class BehaviourRunner {
public:
    BehaviourRunner();

    void added(Behaviour& behaviour);
    void removed(Behaviour& behaviour);
    // Called when a behaviour's enabled or active-in-hierarchy state may have changed.
    void liveStateChanged(Behaviour& behaviour, bool objectDeactivated);

    // Which behaviours a pass reaches; nullptr for all. While the level is held only some run on.
    using Filter = bool (*)(const Behaviour&);

    // Behaviours the filter passes over wait in the queue for a later pass.
    void runAwakeAndStart(Filter only = nullptr);
    // Starts `behaviour` now if it is live and has not started, so that no notice, named call or click
    // reaches it before its start, whatever the step of the frame. The waiting queue is started with it.
    void startIfPending(Behaviour& behaviour);
    void runUpdate(Filter only = nullptr);
    void runFixedUpdate();

    // Behaviours whose class has an update hook; a removed one leaves the count at the next update.
    std::size_t updaterCount() const { return update_.all.size(); }

private:
    // The behaviours of the classes with one hook, in the order they were added, and the positions of
    // those the hook runs for now (live and started). The positions are rebuilt when that set changes;
    // a change during a pass makes the rest of that pass test each behaviour as it comes.
    struct HookList {
        explicit HookList(std::uint32_t Behaviour::*positionMember) : position(positionMember) {}
        void add(Behaviour& behaviour);
        void remove(Behaviour& behaviour);
        void changed() {
            stale = true;
            changedInPass = true;
        }
        template <class Hook>
        void run(const Hook& hook);
        void compact();

        struct Running {
            Behaviour* behaviour;
            std::uint32_t position; // in `all`
        };
        std::vector<Behaviour*> all; // nullptr where a behaviour was removed, until the next pass
        std::vector<Running> running;
        std::uint32_t Behaviour::*position; // where a behaviour keeps its index in `all`
        std::size_t holes = 0;
        bool stale = false;
        bool changedInPass = false;
    };

    void refreshUpdatable(Behaviour& behaviour);
    void startOne(Behaviour& behaviour);
    void queue(Behaviour& behaviour);

    std::vector<Behaviour*> queue_;
    std::vector<Behaviour*> processing_;
    std::vector<Behaviour*> passedOver_; // in a filtered pass, what waits for a later one
    bool inStartPass_ = false;
    HookList update_;
    HookList fixed_;
};

} // namespace paddock
