// The frame loop.
#include "platform/Engine.h"

#include "platform/core/TimeSlack.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/AdOverlay.h"
#include "platform/ui/LevelHold.h"

namespace paddock {
namespace {

// What goes on while the level is held: the objects that outlive the scene (the ad panel, the fader).
bool goesOnWhileHeld(const Behaviour& behaviour) {
    return behaviour.object().outlivesScene() || behaviour.goesOnWhileLevelHeld();
}

} // namespace

Engine::Engine(const EngineOptions& options)
    : store_(options.saveFile, [this](const std::string& line) { log_.line(line); }),
      settings_(options.settingsFile, [this](const std::string& line) { log_.line(line); }),
      ads_(options.rewardedFill, options.rewardWatched, options.adsShown),
      application_(options.headless, options.urlOpener), android_(/*printShares=*/true),
      random_(options.seed), physics_(std::make_unique<PhysicsWorld>()),
      navigation_(std::make_unique<NavigationWorld>(log_)), world_(std::make_unique<World>(*this)) {
    AdOverlay::prepare(*this); // there from the first frame, so a click at its close button is always valid
}

Engine::~Engine() {
    world_.reset();
}

void Engine::frame(float dt) {
    time_.beginFrame(dt, shouldHoldLevel()); // asked once a frame, after this frame's input
    setClocks();

    startBehaviours();
    if (!levelHeld()) runFixedSteps();
    updateBehaviours();
    runAds();
    if (!levelHeld()) runSequencesAndCalls();
    endFrame();
}

bool Engine::shouldHoldLevel() const {
    return !focused_ || popupHoldsLevel(*world_);
}

void Engine::startBehaviours() {
    behaviours_.runAwakeAndStart(levelHeld() ? goesOnWhileHeld : nullptr);
}

void Engine::runFixedSteps() {
    // Fixed steps of scaled time, as many as have accrued; a little slack keeps float sums from
    // dropping a step that is due.
    fixedAccumulator_ += time_.deltaTime();
    time_.setInFixedStep(true);
    while (fixedAccumulator_ + kTimeSlack >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        behaviours_.runFixedUpdate();
        motor_.step(input_, static_cast<float>(Time::kFixedDeltaTime));
        navigation_->step(Time::kFixedDeltaTime); // agents walk, then bodies move and triggers see both
        physics_->step(Time::kFixedDeltaTime);
    }
    time_.setInFixedStep(false);
}

void Engine::updateBehaviours() {
    behaviours_.runUpdate(levelHeld() ? goesOnWhileHeld : nullptr);
}

// Rewards are handed out, and an ad that went on screen opens the overlay; both go on while the level
// is held, so a rewarded video still pays and its scene load still happens.
void Engine::runAds() {
    ads_.update();
    if (ads_.shownCount() != adsOpened_) {
        adsOpened_ = ads_.shownCount();
        AdOverlay::open(*this);
    }
}

void Engine::runSequencesAndCalls() {
    sequences_.resumeDue();
    timedCalls_.runDue(time_.time());
}

void Engine::endFrame() {
    world_->applyRemovals(time_.time());
    scenes_.applyPending(*world_);
    if (auto error = store_.commit(); error && !saveError_) saveError_ = error;
    input_.endFrame();
    time_.endFrame();
    // Between frames (input scripts, the next frame's awake) the clock reads the coming frame's time.
    setClocks();
}

void Engine::setClocks() {
    sequences_.setClock(time_.time(), time_.frameCount());
    world_->setClock(time_.time());
}

} // namespace paddock
