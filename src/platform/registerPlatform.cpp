// The platform component classes scene files may use.
#include "platform/registerPlatform.h"

#include "platform/animation/AnimationController.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/components/AudioSource.h"
#include "platform/components/Camera.h"
#include "platform/components/ParticleSystem.h"
#include "platform/components/PrefabLink.h"
#include "platform/components/RenderShape.h"
#include "platform/components/ScreenFader.h"
#include "platform/components/WorldLabel.h"
#include "platform/motor/MotorTuning.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavVolumes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/AdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Minimap.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace paddock {

// Adds the platform's component classes to the caller's registry, one add<T>() call for each
// class. The list runs straight through, with no conditions and no result, and keeps no state of
// its own, so the effect lies wholly in the registry passed in.
void registerPlatformComponents(ClassRegistry& r) {
    // The class is named only as a template argument, so this source needs its full definition: a
    // new component takes both an include above and a line here. A header alone registers nothing
    // through this function.
    r.add<Camera>();
    r.add<BoxCollider>();
    r.add<SphereCollider>();
    r.add<PhysicsBody>();
    r.add<MotorTuning>();
    r.add<AnimationController>();
    r.add<NavAgent>();
    r.add<Walkable>();
    r.add<Obstacle>();
    r.add<AudioSource>();
    r.add<ParticleSystem>();
    r.add<PrefabLink>();
    r.add<ScreenFader>();
    r.add<Canvas>();
    r.add<Text>();
    r.add<Image>();
    r.add<Button>();
    r.add<Dropdown>();
    r.add<Slider>();
    r.add<Minimap>();
    r.add<RenderShape>();
    r.add<RectTransform>();
    r.add<AdOverlay>();
    r.add<PopupPanel>();
    r.add<WorldLabel>();
}

} // namespace paddock
