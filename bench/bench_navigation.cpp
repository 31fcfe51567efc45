// Navigation on the shipped runaway level's ground: building its mesh, planning paths and moving agents,
// each beside Detour's own bare calls on the same mesh in the same run.
//   meshBuild          the level's walkable and obstacle boxes to a Detour mesh
//   agentPaths/N       N agents given a destination and planned in one step (the goal's nearest point,
//                      findPath, corridor); against bareFindPath/N: the same findNearestPoly and findPath
//                      from a start polygon already known, as an agent knows its own
//   agentUpdates/N     one physics step of N walking agents; against bareCorridorMoves/N: findCorners
//                      and movePosition on N bare path corridors
// Run a release build: cmake --preset release && cmake --build --preset release --target bench_navigation
// && build/release/bench/bench_navigation
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneFiles.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavVolumes.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/World.h"

#include "RatioReporter.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace paddock {
namespace {

constexpr int kRunawayLevel = 16; // level file 12's place in lvl.lvls
constexpr float kStep = 0.02f;

// The level scene with the runaway level's content live, and its mesh built.
struct Paddock {
    Engine engine;
    SceneFiles files{PADDOCK_SCENES_DIR, gameClasses()};
    std::mt19937 random{7};

    Paddock() {
        engine.scenes().setSource(&files);
        engine.store().setInt("key", kRunawayLevel);
        engine.scenes().load("main_scene");
        engine.scenes().applyPending(engine.world());
        engine.frame(kStep);
    }
    NavigationWorld& nav() { return engine.navigation(); }
    // A seeded point on the mesh inside the level's yard.
    NavPoint somewhere() {
        std::uniform_real_distribution<float> x(-20, 20), z(-10, 26);
        return *nav().nearest({x(random), 0, z(random)});
    }
    std::vector<NavAgent*> agents(int n) {
        std::vector<NavAgent*> out;
        for (int i = 0; i < n; ++i) {
            SceneObject& o = engine.world().createObject("Walker" + std::to_string(i));
            o.setPosition(somewhere().position);
            NavAgent& a = o.addComponent<NavAgent>();
            a.speed = 3;
            out.push_back(&a);
        }
        nav().step(0); // each finds its place
        return out;
    }
    void boxes(std::vector<NavBox>& walkables, std::vector<NavBox>& obstacles) {
        engine.world().forEachObject([&](SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            for (const auto* v : o.getComponents<NavVolume>())
                (v->isObstacle() ? obstacles : walkables).push_back(v->box());
        });
    }
};

void meshBuild(benchmark::State& state) {
    Paddock p;
    std::vector<NavBox> walkables, obstacles;
    p.boxes(walkables, obstacles);
    for (auto _ : state) {
        NavMeshPtr mesh = buildNavMesh(walkables, obstacles);
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["triangles"] = static_cast<double>(p.nav().meshTriangles().size() / 3);
}

void agentPaths(benchmark::State& state) {
    Paddock p;
    const auto agents = p.agents(static_cast<int>(state.range(0)));
    std::vector<Vec3> goals;
    for (std::size_t i = 0; i < agents.size() * 2; ++i)
        goals.push_back(p.somewhere().position);
    std::size_t round = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->setDestination(goals[(i * 2 + round) % goals.size()]);
        p.nav().step(0); // plans every pending path; moves nobody
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void bareFindPath(benchmark::State& state) {
    Paddock p;
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    std::vector<NavPoint> starts;
    std::vector<Vec3> goals;
    for (std::size_t i = 0; i < n; ++i)
        starts.push_back(p.somewhere());
    for (std::size_t i = 0; i < n * 2; ++i)
        goals.push_back(p.somewhere().position);
    dtNavMeshQuery& q = p.nav().query();
    const dtQueryFilter& filter = p.nav().filter();
    const float extents[3] = {44, 4, 40};
    std::array<dtPolyRef, 512> path{};
    std::size_t round = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            dtPolyRef to = 0;
            float b[3];
            const Vec3& goal = goals[(i * 2 + round) % goals.size()];
            q.findNearestPoly(&goal.x, extents, &filter, &to, b);
            int count = 0;
            q.findPath(starts[i].poly, to, &starts[i].position.x, b, &filter, path.data(), &count,
                       static_cast<int>(path.size()));
            benchmark::DoNotOptimize(count);
        }
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void agentUpdates(benchmark::State& state) {
    Paddock p;
    const auto agents = p.agents(static_cast<int>(state.range(0)));
    for (NavAgent* a : agents)
        a->setDestination(p.somewhere().position);
    p.nav().step(kStep);
    for (auto _ : state) {
        p.nav().step(kStep);
        state.PauseTiming();
        for (NavAgent* a : agents) // walkers that arrived get a new goal, off the clock
            if (!a->hasPath() && !a->pathPending) a->setDestination(p.somewhere().position);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void bareCorridorMoves(benchmark::State& state) {
    Paddock p;
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    dtNavMeshQuery& q = p.nav().query();
    const dtQueryFilter& filter = p.nav().filter();
    std::vector<std::unique_ptr<dtPathCorridor>> corridors;
    const auto aim = [&](dtPathCorridor& c, const NavPoint& from) {
        const NavPoint to = p.somewhere();
        std::array<dtPolyRef, 512> path{};
        int count = 0;
        q.findPath(from.poly, to.poly, &from.position.x, &to.position.x, &filter, path.data(), &count, 512);
        c.reset(from.poly, &from.position.x);
        c.setCorridor(&to.position.x, path.data(), count);
    };
    for (std::size_t i = 0; i < n; ++i) {
        corridors.push_back(std::make_unique<dtPathCorridor>());
        corridors.back()->init(512);
        aim(*corridors.back(), p.somewhere());
    }
    std::array<float, 32 * 3> corners{};
    std::array<unsigned char, 32> flags{};
    std::array<dtPolyRef, 32> polys{};
    for (auto _ : state) {
        for (auto& c : corridors) {
            const int k = c->findCorners(corners.data(), flags.data(), polys.data(), 32, &q, &filter);
            if (k == 0) continue;
            const float* at = c->getPos();
            float step[3] = {corners[0] - at[0], corners[1] - at[1], corners[2] - at[2]};
            const float len = std::sqrt(step[0] * step[0] + step[2] * step[2]) + 1e-6f;
            const float s = std::min(1.0f, 3 * kStep / len);
            const float to[3] = {at[0] + step[0] * s, at[1] + step[1] * s, at[2] + step[2] * s};
            c->movePosition(to, &q, &filter);
        }
        state.PauseTiming();
        for (auto& c : corridors)
            if (dtVdist2DSqr(c->getPos(), c->getTarget()) < 1e-4f)
                aim(*c, NavPoint{c->getFirstPoly(), Vec3(c->getPos()[0], c->getPos()[1], c->getPos()[2])});
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10)->Arg(100)->Arg(1000);
}

BENCHMARK(meshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(agentPaths)->Apply(sizes);
BENCHMARK(bareFindPath)->Apply(sizes);
BENCHMARK(agentUpdates)->Apply(sizes);
BENCHMARK(bareCorridorMoves)->Apply(sizes);

} // namespace
} // namespace paddock

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    paddock::RatioReporter reporter(/*perItem=*/true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.table("agentPaths", "bareFindPath");
    reporter.table("agentUpdates", "bareCorridorMoves");
    benchmark::Shutdown();
    return 0;
}
