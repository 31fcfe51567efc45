// The tutorial slideshow of a level: at start it hides two HUD canvases and the task bar, shows the first
// nine tutorial pages one after another for 2 seconds each, then brings the canvases and task bar back.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class tutorials : public Behaviour {
public:
    static constexpr const char* className = "tutorials";
    static void describe(ClassBuilder<tutorials>& c);
    static constexpr int kPages = 9;
    static constexpr float kPageSeconds = 2.0f;

    std::vector<Ref<SceneObject>> Tutorials;
    Ref<SceneObject> canv1;
    Ref<SceneObject> canv2;
    Ref<SceneObject> taskbar;

    void start() override;

private:
    Sequence slideshow();
    void showFurniture(bool shown) const;
    void showPage(int index, bool shown) const;
};

} // namespace paddock
