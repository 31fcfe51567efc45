// Despite its name, a timed self-removal: the object goes `destroytime` seconds after it starts.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Lookat : public Behaviour {
public:
    static constexpr const char* className = "Lookat";
    static void describe(ClassBuilder<Lookat>& c);

    Ref<SceneObject> head; // not read
    int destroytime = 0;   // seconds from start to removal

    void start() override;
    void dest();
};

} // namespace paddock
