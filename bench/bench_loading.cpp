// Reading and writing large JSON objects as the game does: the bounded reader against the library's own
// ordered parse (which searches each object for every key it adds), and the dump's store written with
// appendNewKey against operator[]. Ours should grow linearly with the key count (see the fitted BigO).
#include "platform/core/JsonReader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace paddock {
namespace {

std::string objectText(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i)
        text += (i ? ", \"key" : "\"key") + std::to_string(i) + "\": " + std::to_string(i);
    return text + "}";
}

void readBounded(benchmark::State& state) {
    const std::string text = objectText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readJson(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(readBounded)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

void readOrderedLibrary(benchmark::State& state) {
    const std::string text = objectText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(readOrderedLibrary)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

void writeAppended(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Json out = Json::object();
        for (int i = 0; i < keys; ++i)
            appendNewKey(out, "key" + std::to_string(i), i);
        benchmark::DoNotOptimize(out);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(writeAppended)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

void writeIndexed(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Json out = Json::object();
        for (int i = 0; i < keys; ++i)
            out["key" + std::to_string(i)] = i;
        benchmark::DoNotOptimize(out);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(writeIndexed)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

} // namespace
} // namespace paddock

BENCHMARK_MAIN();
