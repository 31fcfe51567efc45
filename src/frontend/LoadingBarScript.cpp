// The load sequence: one frame's wait, the load started with activation allowed, then the bar set from
// the progress each frame until the load is done.
#include "frontend/LoadingBarScript.h"

#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace paddock {

void LoadingBarScript::describe(ClassBuilder<LoadingBarScript>& c) {
    c.field("loadingbar", &LoadingBarScript::loadingbar, "the bar; its fill follows the load's progress");
    c.op("LoadButton", &LoadingBarScript::LoadButton, "start loading the level scene");
}

void LoadingBarScript::start() {
    startSequence(LoadAsynchronously());
}

void LoadingBarScript::LoadButton() {
    startSequence(LoadAsynchronously());
}

Sequence LoadingBarScript::LoadAsynchronously() {
    co_await nextFrame();
    const auto load = engine().scenes().loadAsync(sceneNames::main_scene);
    load->allowSceneActivation = true;
    engine().log().line("Pro :" + toLogText(load->progress));
    while (!load->isDone) {
        if (loadingbar) loadingbar->setFillAmount(load->progress);
        co_await nextFrame();
    }
}

} // namespace paddock
