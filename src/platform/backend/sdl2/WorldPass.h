// The world in perspective from the active camera under its sky: every render component on an active
// object, batched per shape and picture, lit by one sun with sky and ground ambient light and a distance
// haze; solid parts nearest first, then the sky where nothing covers it, then the see-through parts
// (soft markers). While the camera effect is drunk the view sways, warmer and darker at the edges.
// Animator states and movement swing legs and dip heads. Without a camera the view stands behind the
// horse.
#pragma once

#include "platform/backend/sdl2/ShapeBatches.h"
#include "platform/components/CameraView.h"
#include "platform/core/Math.h"

#include <map>
#include <memory>
#include <vector>

namespace paddock {

class Engine;
class SceneObject;
class ShaderProgram;
class TextureCache;

class WorldPass {
public:
    explicit WorldPass(TextureCache& pictures);
    ~WorldPass();

    // The view of the active camera for a window of this size.
    static ViewSetup viewFor(Engine& engine, int width, int height);
    void draw(Engine& engine, int width, int height);
    int drawCalls() const { return drawCalls_; }

private:
    struct BatchKey {
        ShapeKind shape;
        unsigned texture;
        bool seeThrough;
        bool twoSided; // see-through parts and mirrored objects show both faces, lit on each side
        auto operator<=>(const BatchKey&) const = default;
    };
    void collect(Engine& engine);
    struct Programs {
        std::unique_ptr<ShaderProgram> textured[2], plain[2]; // one-sided, two-sided
        std::unique_ptr<ShaderProgram> sky;
    };
    struct Look {
        int width, height;
        float seconds; // scene time, for the drunk sway
    };
    void setUp(const ShaderProgram& program, const ViewSetup& v, const Look& look);
    void drawSky(const ShaderProgram& sky);

    TextureCache& pictures_;
    Programs programs_[2]; // sober, drunk
    unsigned skyVao_ = 0;
    ShapeBatches shapes_;
    std::map<BatchKey, std::vector<ShapeInstance>> batches_;
    std::map<const SceneObject*, Vec3> lastPositions_;
    std::map<const SceneObject*, float> stride_; // walking phase per object
    int drawCalls_ = 0;
};

} // namespace paddock
