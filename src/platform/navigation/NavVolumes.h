// Navigation data components: walkable boxes the navigation mesh is built on and obstacles cut out of
// it. Only live boxes (enabled, on an active object) count; switching one on or off rebuilds the mesh.
// The boxes are read where they stand when the mesh is built; moving one later does not rebuild it.
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/navigation/NavMeshBuild.h"

#include <optional>
#include <string>

namespace paddock {

class NavVolume : public Component {
public:
    Vec3 size{1.0f};
    Vec3 center{0.0f};

    virtual bool isObstacle() const = 0;
    // The box in world space, as the mesh is built from it.
    NavBox box() const;
    // Why the box cannot go into the mesh where it stands ("Walkable box reaches ..."), or nullopt.
    std::optional<std::string> problem() const;
    bool live() const { return live_; }

protected:
    template <class T>
    static void describeVolume(ClassBuilder<T>& c, const char* what) {
        c.field("size", &NavVolume::size, std::string("edge lengths of the ") + what + " box");
        c.field("center", &NavVolume::center, "offset of the box from the object");
    }
    void attached() override;
    void detaching() override;
    void refreshLiveState() override;

private:
    bool live_ = false;
};

class Walkable : public NavVolume {
public:
    static constexpr const char* className = "Walkable";
    static void describe(ClassBuilder<Walkable>& c) { describeVolume(c, "walkable"); }
    bool isObstacle() const override { return false; }
};

class Obstacle : public NavVolume {
public:
    static constexpr const char* className = "Obstacle";
    static void describe(ClassBuilder<Obstacle>& c) { describeVolume(c, "blocked"); }
    bool isObstacle() const override { return true; }
};

} // namespace paddock
