// Carrying the guiding arrow over the player.
#include "props/ArrowOverPlayer.h"

#include "level/CheckpointToFollow.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/components/Camera.h"
#include "platform/components/RenderShape.h"
#include "props/CameraFollow.h"

namespace paddock {

void ArrowOverPlayer::describe(ClassBuilder<ArrowOverPlayer>& c) {
    c.field("height", &ArrowOverPlayer::height, "metres over the player's origin the arrow stands");
}

// With neither a body from the motor nor an object tagged as the animal, the arrow stays where it
// last stood, yet its shapes are still switched by the checkpoint and camera tests.
void ArrowOverPlayer::update() {
    const SceneObject* player = engine().motor().axesBody();
    if (!player) player = world().findWithTag(tags::Animal);
    if (player) object().setPosition(player->position() + Vec3{0, height, 0});
    showShapes(object(), checkpointToFollow(world()) != nullptr && followCameraShown());
}

bool ArrowOverPlayer::followCameraShown() const {
    const Camera* shown = activeCamera(world());
    if (!shown) return true; // the window's own view behind the horse
    // The follow behaviour may sit on a rig above the camera, so the search climbs from the
    // camera's own object up to its root.
    for (const SceneObject* o = &shown->object(); o; o = o->parent())
        if (o->getComponent<CameraFollow>()) return true;
    return false;
}

// Recurses through the children, so a shape disabled elsewhere comes back on whenever the arrow
// shows; the objects' own active state is left alone.
void ArrowOverPlayer::showShapes(SceneObject& o, bool shown) const {
    for (RenderShape* part : o.getComponents<RenderShape>())
        part->setEnabled(shown);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        showShapes(*o.child(i), shown);
}

} // namespace paddock
