// A route marker: a rival (tagged "racer") entering it switches the marker off, the next one on, and
// turns the rival to the next marker's rotation. The player's horse passes markers freely.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class active_next_chkpoint : public Behaviour {
public:
    static constexpr const char* className = "active_next_chkpoint";
    static void describe(ClassBuilder<active_next_chkpoint>& c);

    Ref<SceneObject> next_chk_pint; // the next marker, or the route's last target

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
