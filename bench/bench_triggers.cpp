// One trigger step, ours against Bullet's btDbvtBroadphase: the same seeded boxes, a tenth of them moving a
// little each step, and one step is updating the moved proxies, finding the overlapping pairs and turning
// them into enter, stay and exit. Ours also counts heap allocations per step, which should be zero.
//
// Run a release build:
//   cmake --preset release && cmake --build --preset release --target bench_triggers
//   build/release/bench/bench_triggers --benchmark_filter=Compare
// or build it by hand from the repository root:
//   g++ -O2 -DNDEBUG -std=c++20 -Isrc -isystem /usr/include/bullet bench/bench_triggers.cpp
//       src/platform/physics/Broadphase.cpp src/platform/physics/PairDiff.cpp
//       -lbenchmark -lBulletCollision -lLinearMath -lpthread -o /tmp/bench_triggers
// BM_Compare/N alternates whole motion cycles of both and reports ours_ns, bullet_ns, ratio (ours over
// Bullet, per step) and allocs_per_step; BM_Ours/N and BM_Bullet/N time each alone.

#include "platform/physics/Broadphase.h"
#include "platform/physics/PairDiff.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <LinearMath/btAabbUtil2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <vector>

// ---- Counting every heap allocation of the program ----

namespace {
std::atomic<std::uint64_t> allocationCount{0};

void* countedAlloc(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* countedAlignedAlloc(std::size_t size, std::align_val_t align) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (std::max<std::size_t>(size, 1) + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return countedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return countedAlignedAlloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return countedAlignedAlloc(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace paddock {
namespace {

// ---- The scene ----

float uniform(std::mt19937& rng, float min, float max) {
    return min + (max - min) * static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
}

struct Move {
    std::uint32_t box;
    Aabb before, after;
};

// Boxes 0.5 to 1.5 across in a cube sized so that each box overlaps about three others at any N; a
// quarter are static scenery. Each step a tenth of all boxes, picked among the dynamic ones, move up to
// 0.1 along each axis. The motion runs forward for half a cycle and then retraces itself, so the scene
// repeats exactly and any number of steps is steady play.
struct Scene {
    static constexpr int kHalfCycle = 32;
    static constexpr int kCycle = 2 * kHalfCycle;

    std::vector<Aabb> boxes;
    std::vector<bool> dynamic;
    std::vector<Move> moves;        // all steps of the forward half, one after another
    std::vector<std::size_t> steps; // where each forward step starts in `moves`, plus the end

    explicit Scene(std::size_t n) {
        std::mt19937 rng(static_cast<std::uint32_t>(n) * 7919u + 1);
        const float side = std::cbrt(8.0f * static_cast<float>(n) / 3.0f);
        std::vector<std::uint32_t> movers;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec3 c{uniform(rng, 0, side), uniform(rng, 0, side), uniform(rng, 0, side)};
            const glm::vec3 h{uniform(rng, 0.25f, 0.75f), uniform(rng, 0.25f, 0.75f),
                              uniform(rng, 0.25f, 0.75f)};
            boxes.push_back({c - h, c + h});
            dynamic.push_back(i % 4 != 0);
            if (dynamic.back()) movers.push_back(static_cast<std::uint32_t>(i));
        }
        std::vector<Aabb> now = boxes;
        const std::size_t perStep = std::max<std::size_t>(1, n / 10);
        for (int s = 0; s < kHalfCycle; ++s) {
            steps.push_back(moves.size());
            for (std::size_t k = 0; k < perStep; ++k) { // a partial shuffle picks distinct movers
                std::swap(movers[k], movers[k + rng() % (movers.size() - k)]);
                const std::uint32_t i = movers[k];
                const glm::vec3 d{uniform(rng, -0.1f, 0.1f), uniform(rng, -0.1f, 0.1f),
                                  uniform(rng, -0.1f, 0.1f)};
                const Aabb after{now[i].min + d, now[i].max + d};
                moves.push_back({i, now[i], after});
                now[i] = after;
            }
        }
        steps.push_back(moves.size());
    }

    // Calls apply(box, newBox) for every move of step `s` of the cycle.
    template <class Apply>
    void forEachMove(int s, Apply&& apply) const {
        const bool forward = s < kHalfCycle;
        const int source = forward ? s : kCycle - 1 - s;
        const auto begin = static_cast<std::ptrdiff_t>(steps[static_cast<std::size_t>(source)]);
        const auto end = static_cast<std::ptrdiff_t>(steps[static_cast<std::size_t>(source) + 1]);
        for (auto m = moves.begin() + begin; m != moves.begin() + end; ++m)
            apply(m->box, forward ? m->after : m->before);
    }
};

// What the game does with the events, reduced to sums both sides compute alike whatever their order.
struct EventTally {
    std::uint64_t enters = 0, stays = 0, exits = 0, checksum = 0;
    void add(std::uint64_t& count, std::uint32_t a, std::uint32_t b, std::uint64_t salt) {
        ++count;
        checksum += (std::uint64_t{std::min(a, b)} * 2654435761u + std::max(a, b)) * salt;
    }
    void enter(std::uint32_t a, std::uint32_t b) { add(enters, a, b, 3); }
    void stay(std::uint32_t a, std::uint32_t b) { add(stays, a, b, 5); }
    void exit(std::uint32_t a, std::uint32_t b) { add(exits, a, b, 7); }
    bool operator==(const EventTally&) const = default;
};

// ---- Ours ----

class OurWorld {
public:
    explicit OurWorld(const Scene& scene) : scene_(scene) {
        broadphase_.reserve(scene.boxes.size(), scene.boxes.size() * 8);
        diff_.reserve(scene.boxes.size() * 4);
        for (std::size_t i = 0; i < scene.boxes.size(); ++i)
            ids_.push_back(broadphase_.add(scene.boxes[i], static_cast<std::uint32_t>(i), scene.dynamic[i]));
        findAndDiff();
    }

    void step(int s) {
        scene_.forEachMove(s, [this](std::uint32_t box, const Aabb& to) { broadphase_.move(ids_[box], to); });
        findAndDiff();
    }

    EventTally tally;

private:
    void findAndDiff() {
        diff_.diff(
            broadphase_.findPairs(), [this](const OverlapPair& p) { tally.enter(p.first, p.second); },
            [this](const OverlapPair& p) { tally.stay(p.first, p.second); },
            [this](const OverlapPair& p) { tally.exit(p.first, p.second); });
    }

    const Scene& scene_;
    Broadphase broadphase_;
    PairDiff diff_;
    std::vector<ProxyId> ids_;
};

// ---- Bullet ----

// Bullet keeps pairs of fattened boxes and drops them lazily, so the exact touching state lives on each
// pair (in its spare internal field) and is tested every step; a pair Bullet drops while it was touching
// is reported as an exit there and then. This is the cheapest exact bookkeeping Bullet allows: no sorting
// and no set of our own.
class TouchTrackingPairCache : public btHashedOverlappingPairCache {
public:
    EventTally* tally = nullptr;

    void cleanOverlappingPair(btBroadphasePair& pair, btDispatcher* dispatcher) override {
        if (pair.m_internalTmpValue == kTouching) tally->exit(userOf(pair.m_pProxy0), userOf(pair.m_pProxy1));
        pair.m_internalTmpValue = 0;
        btHashedOverlappingPairCache::cleanOverlappingPair(pair, dispatcher);
    }

    static constexpr int kTouching = 1;
    static std::uint32_t userOf(const btBroadphaseProxy* p) {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p->m_clientObject));
    }
};

btVector3 toBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

class BulletWorld {
public:
    explicit BulletWorld(const Scene& scene) : scene_(scene) {
        cache_ = std::make_unique<TouchTrackingPairCache>();
        cache_->tally = &tally;
        broadphase_ = std::make_unique<btDbvtBroadphase>(cache_.get());
        for (std::size_t i = 0; i < scene.boxes.size(); ++i) {
            // Static scenery is filtered against static scenery, as ours never pairs two static proxies.
            const bool dynamic = scene.dynamic[i];
            const int group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
            const int mask = dynamic ? btBroadphaseProxy::AllFilter
                                     : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
            void* user = reinterpret_cast<void*>(static_cast<std::uintptr_t>(i));
            proxies_.push_back(broadphase_->createProxy(toBullet(scene.boxes[i].min),
                                                        toBullet(scene.boxes[i].max), BOX_SHAPE_PROXYTYPE,
                                                        user, group, mask, nullptr));
        }
        findAndDiff();
    }
    ~BulletWorld() {
        for (btBroadphaseProxy* p : proxies_)
            broadphase_->destroyProxy(p, nullptr);
    }
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void step(int s) {
        scene_.forEachMove(s, [this](std::uint32_t box, const Aabb& to) {
            broadphase_->setAabb(proxies_[box], toBullet(to.min), toBullet(to.max), nullptr);
        });
        findAndDiff();
    }

    EventTally tally;

private:
    void findAndDiff() {
        broadphase_->calculateOverlappingPairs(nullptr);
        btBroadphasePairArray& pairs = cache_->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            btBroadphasePair& pair = pairs[i];
            const btBroadphaseProxy* a = pair.m_pProxy0;
            const btBroadphaseProxy* b = pair.m_pProxy1;
            const bool touching =
                TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax);
            const bool wasTouching = pair.m_internalTmpValue == TouchTrackingPairCache::kTouching;
            const std::uint32_t ua = TouchTrackingPairCache::userOf(a);
            const std::uint32_t ub = TouchTrackingPairCache::userOf(b);
            if (touching) {
                if (wasTouching) {
                    tally.stay(ua, ub);
                } else {
                    tally.enter(ua, ub);
                }
            } else if (wasTouching) {
                tally.exit(ua, ub);
            }
            pair.m_internalTmpValue = touching ? TouchTrackingPairCache::kTouching : 0;
        }
    }

    const Scene& scene_;
    std::unique_ptr<TouchTrackingPairCache> cache_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::vector<btBroadphaseProxy*> proxies_;
};

// ---- Benchmarks ----

template <class World>
void runCycle(World& world) {
    for (int s = 0; s < Scene::kCycle; ++s)
        world.step(s);
}

// Both sides must see the same events before their times mean anything.
bool sameEvents(const Scene& scene) {
    OurWorld ours(scene);
    BulletWorld bullet(scene);
    if (!(ours.tally == bullet.tally)) return false;
    for (int cycle = 0; cycle < 2; ++cycle) {
        runCycle(ours);
        runCycle(bullet);
        if (!(ours.tally == bullet.tally)) return false;
    }
    return ours.tally.enters > 0 && ours.tally.exits > 0;
}

void BM_Ours(benchmark::State& state) {
    const Scene scene(static_cast<std::size_t>(state.range(0)));
    OurWorld world(scene);
    runCycle(world); // warm up: buffers reach their steady size
    world.tally = {};
    int s = 0;
    std::uint64_t steps = 0;
    const std::uint64_t allocationsBefore = allocationCount.load();
    for (auto _ : state) {
        world.step(s);
        s = (s + 1) % Scene::kCycle;
        ++steps;
    }
    const auto allocations = static_cast<double>(allocationCount.load() - allocationsBefore);
    benchmark::DoNotOptimize(world.tally);
    state.counters["allocs_per_step"] = allocations / static_cast<double>(steps);
    state.counters["pairs"] =
        static_cast<double>(world.tally.stays + world.tally.enters) / static_cast<double>(steps);
}

void BM_Bullet(benchmark::State& state) {
    const Scene scene(static_cast<std::size_t>(state.range(0)));
    BulletWorld world(scene);
    runCycle(world);
    int s = 0;
    for (auto _ : state) {
        world.step(s);
        s = (s + 1) % Scene::kCycle;
    }
    benchmark::DoNotOptimize(world.tally);
}

// Alternates one whole motion cycle of each, so both meet the same machine load and the same warm caches.
void BM_Compare(benchmark::State& state) {
    const Scene scene(static_cast<std::size_t>(state.range(0)));
    if (!sameEvents(scene)) {
        state.SkipWithError("ours and Bullet disagree on the events");
        return;
    }
    OurWorld ours(scene);
    BulletWorld bullet(scene);
    runCycle(ours);
    runCycle(bullet);

    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, bulletTime{};
    std::uint64_t allocations = 0, cycles = 0;
    for (auto _ : state) {
        const std::uint64_t allocationsBefore = allocationCount.load();
        const auto t0 = Clock::now();
        runCycle(ours);
        const auto t1 = Clock::now();
        allocations += allocationCount.load() - allocationsBefore;
        runCycle(bullet);
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        bulletTime += t2 - t1;
        ++cycles;
    }
    benchmark::DoNotOptimize(ours.tally);
    benchmark::DoNotOptimize(bullet.tally);
    const double steps = static_cast<double>(cycles) * Scene::kCycle;
    const double oursNs = std::chrono::duration<double, std::nano>(oursTime).count() / steps;
    const double bulletNs = std::chrono::duration<double, std::nano>(bulletTime).count() / steps;
    state.counters["ours_ns"] = oursNs;
    state.counters["bullet_ns"] = bulletNs;
    state.counters["ratio"] = oursNs / bulletNs;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {64, 256, 1024, 4096, 8192})
        b->Arg(n);
}

BENCHMARK(BM_Compare)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ours)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bullet)->Apply(sizes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace paddock

BENCHMARK_MAIN();
