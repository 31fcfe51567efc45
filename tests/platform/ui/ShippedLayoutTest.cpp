// Every shipped canvas at 1280x720, 1920x1080 and portrait 720x1280: no shown button off screen or over
// another. Each canvas is checked as its scene shows it, and each hidden screen in it (a popup, a
// panel) is checked on its own as the game would open it, in every level root of the level scene.
#include "platform/ui/UiLayout.h"

#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace paddock {
namespace {

constexpr struct { float w, h; } kSizes[] = {{1280, 720}, {1920, 1080}, {720, 1280}};

bool under(const SceneObject* o, const SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

bool holdsButton(const SceneObject& o) {
    if (o.getComponent<Button>()) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (holdsButton(*o.child(i))) return true;
    return false;
}

// Shows `o` as the game would open it; the returned call puts everything back.
std::function<void()> showUpTo(SceneObject& o) {
    std::vector<std::pair<SceneObject*, bool>> objects;
    std::vector<std::pair<Canvas*, bool>> canvases;
    for (SceneObject* p = &o; p; p = p->parent()) {
        objects.emplace_back(p, p->activeSelf());
        p->setActive(true);
        if (Canvas* c = p->getComponent<Canvas>()) {
            canvases.emplace_back(c, c->enabled());
            c->setEnabled(true);
        }
    }
    return [objects, canvases] {
        for (const auto& [c, was] : canvases)
            c->setEnabled(was);
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            it->first->setActive(it->second);
    };
}

// The paths of the canvases in a world, and of the hidden screens under each.
void findScreens(SceneObject& o, std::vector<std::string>& canvases, std::vector<std::string>& hidden,
                 bool inCanvas) {
    const bool canvas = o.getComponent<Canvas>() != nullptr;
    if (canvas) canvases.push_back(o.path());
    if (inCanvas && !canvas && !o.activeSelf() && holdsButton(o)) hidden.push_back(o.path());
    for (std::size_t i = 0; i < o.childCount(); ++i)
        findScreens(*o.child(i), canvases, hidden, inCanvas || canvas);
}

SceneObject* find(World& world, const std::string& path) {
    SceneObject* found = nullptr;
    world.forEachObject([&](SceneObject& o) {
        if (!found && o.path() == path) found = &o;
    });
    return found;
}

class ShippedLayout {
public:
    explicit ShippedLayout(const std::string& scene)
        : scene_(scene), files_(test::shippedScenes(), gameClasses()) {}

    // Builds the scene, lets `prepare` change it, then checks each canvas and each hidden screen alone.
    void checkEveryScreen(const std::string& what, const std::function<void(World&)>& prepare) {
        Engine engine;
        files_.build(scene_, engine.world());
        prepare(engine.world());
        std::vector<std::string> canvases, hidden;
        for (const auto& root : engine.world().roots())
            findScreens(*root, canvases, hidden, false);
        for (const std::string& c : canvases)
            check(engine.world(), what, c);
        for (const std::string& h : hidden)
            check(engine.world(), what + " " + h, h);
    }

    std::vector<std::string> problems;

private:
    void check(World& world, const std::string& what, const std::string& screen) {
        SceneObject* root = find(world, screen);
        ASSERT_TRUE(root) << screen;
        const auto restore = showUpTo(*root);
        for (const auto& size : kSizes) {
            std::vector<UiItem> items;
            for (UiItem& item : layoutScreen(world, size.w, size.h))
                if (under(item.object, *root)) items.push_back(std::move(item));
            for (const std::string& p : layoutProblems(items, size.w, size.h))
                problems.push_back(scene_ + " " + what + " at " + std::to_string(static_cast<int>(size.w)) +
                                   "x" + std::to_string(static_cast<int>(size.h)) + ": " + p);
        }
        restore();
    }

    std::string scene_;
    SceneFiles files_;
};

TEST(ShippedLayoutTest, NoShownButtonIsOffScreenOrOverAnother) {
    const SceneFiles files(test::shippedScenes(), gameClasses());
    std::vector<std::string> problems;
    for (const std::string& scene : files.sceneNames()) {
        ShippedLayout layout(scene);
        layout.checkEveryScreen("as built", [](World&) {});
        // The level scene: each level root as `lvl` shows it.
        Engine probe;
        SceneFiles(test::shippedScenes(), gameClasses()).build(scene, probe.world());
        for (const auto& root : probe.world().roots())
            if (root->name().starts_with("Level") && !root->activeSelf()) {
                const std::string path = root->path();
                layout.checkEveryScreen("in " + path, [path](World& w) {
                    if (SceneObject* level = find(w, path)) level->setActive(true);
                });
            }
        problems.insert(problems.end(), layout.problems.begin(), layout.problems.end());
    }
    std::string all;
    for (const std::string& p : problems)
        all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

} // namespace
} // namespace paddock
