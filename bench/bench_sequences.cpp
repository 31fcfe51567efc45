// The cost of a sequence step: resuming N sequences that each do a little work and wait a frame
// (co_await nextFrame() in a loop), against N virtual calls doing the same work, and the allocations per
// resume, counted by a global operator new (there must be none). Prints a table at the end.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
std::size_t allocations = 0;
} // namespace

// Neither is inlined, so the compiler does not pair malloc() with a delete, or new with free(), and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace paddock {
namespace {

class Counter : public Behaviour {
public:
    static constexpr const char* className = "BenchCounter";
    static void describe(ClassBuilder<Counter>&) {}
    int count = 0;
    void update() override { ++count; }
};

Sequence countEveryFrame(int& count) {
    for (;;) {
        ++count;
        co_await nextFrame();
    }
}

// N sequences in a scheduler, stepped one frame a call.
struct Stepper {
    SequenceScheduler scheduler;
    std::vector<int> counts;
    std::uint64_t frame = 0;
    explicit Stepper(int n) : counts(static_cast<std::size_t>(n)) {
        for (int& c : counts)
            scheduler.start(countEveryFrame(c), nullptr);
    }
    void step() {
        ++frame;
        scheduler.setClock(static_cast<double>(frame) / 60, frame);
        scheduler.resumeDue();
    }
};

void sequenceResume(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Stepper s(n);
    for (int i = 0; i < 10; ++i)
        s.step();
    const std::size_t before = allocations;
    for (int i = 0; i < 100; ++i)
        s.step();
    state.counters["allocs_per_resume"] = static_cast<double>(allocations - before) / (100.0 * n);
    for (auto _ : state)
        s.step();
    if (s.counts.front() != static_cast<int>(s.frame) + 1) state.SkipWithError("a sequence missed a frame");
    state.SetItemsProcessed(state.iterations() * n);
}

// For comparison only: the coroutine alone, resumed by hand without the scheduler's bookkeeping.
void bareCoroutineResume(benchmark::State& state) {
    int count = 0;
    SequenceClock clock;
    Sequence::Handle handle = countEveryFrame(count).release();
    handle.promise().clock = &clock;
    for (auto _ : state) {
        ++clock.frame;
        handle.resume();
    }
    handle.destroy();
    benchmark::DoNotOptimize(count);
}

void virtualCall(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    std::vector<Behaviour*> list;
    for (int i = 0; i < n; ++i)
        list.push_back(&engine.world().createObject("Counter").addComponent<Counter>());
    for (auto _ : state) {
        for (Behaviour* b : list)
            b->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The same through whole engine frames, with the sequences owned by behaviours: allocations per frame.
class Looper : public Behaviour {
public:
    static constexpr const char* className = "BenchLooper";
    static void describe(ClassBuilder<Looper>&) {}
    int count = 0;
    void start() override { startSequence(countEveryFrame(count)); }
};

void engineFrameOfSequences(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < n; ++i)
        engine.world().createObject("Looper").addComponent<Looper>();
    for (int i = 0; i < 10; ++i)
        engine.frame(1.0f / 60);
    const std::size_t before = allocations;
    for (int i = 0; i < 100; ++i)
        engine.frame(1.0f / 60);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations - before) / 100.0;
    for (auto _ : state)
        engine.frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(sequenceResume)->Arg(1)->Arg(100)->Arg(10000);
BENCHMARK(virtualCall)->Arg(1)->Arg(100)->Arg(10000);
BENCHMARK(bareCoroutineResume)->Arg(1);
BENCHMARK(engineFrameOfSequences)->Arg(100)->Arg(10000);

} // namespace
} // namespace paddock

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    paddock::RatioReporter reporter(/*perItem=*/true, "allocs_per_resume");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.table("sequenceResume", "virtualCall");
    reporter.table("bareCoroutineResume", "virtualCall");
    benchmark::Shutdown();
    return 0;
}
