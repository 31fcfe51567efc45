// Turns its UI rectangle about the rectangle's z axis at `rotateSpeed` degrees a second.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class RectTransform;

class revolveingg : public Behaviour {
public:
    static constexpr const char* className = "revolveingg";
    static void describe(ClassBuilder<revolveingg>& c);

    Ref<RectTransform> rectComponent; // runtime: the object's own UI rectangle
    float rotateSpeed = 200;          // degrees a second
    int spinSpeed = 30;               // not read

    void start() override;
    void update() override;
};

} // namespace paddock
