// The frame loop.
#include "platform/Engine.h"

#include "platform/core/TimeSlack.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/AdOverlay.h"

namespace paddock {

Engine::Engine(const EngineOptions& options)
    : store_(options.saveFile, [this](const std::string& line) { log_.line(line); }),
      settings_(options.settingsFile, [this](const std::string& line) { log_.line(line); }),
      ads_(options.rewardedFill, options.rewardWatched), application_(options.headless, options.urlOpener),
      android_(/*printShares=*/true), random_(options.seed), physics_(std::make_unique<PhysicsWorld>()),
      navigation_(std::make_unique<NavigationWorld>(log_)), world_(std::make_unique<World>(*this)) {}

Engine::~Engine() {
    world_.reset();
}

void Engine::frame(float dt) {
    time_.beginFrame(dt);
    setClocks();

    behaviours_.runAwakeAndStart();
    runFixedSteps();
    behaviours_.runUpdate();
    ads_.update();
    if (ads_.shownCount() != adsOpened_) {
        adsOpened_ = ads_.shownCount();
        AdOverlay::open(*this);
    }
    sequences_.resumeDue();
    timedCalls_.runDue(time_.time());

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

} // namespace paddock
