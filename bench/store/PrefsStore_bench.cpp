// The cost of the preferences store's operations on a real file. Goals: one set under 0.1 ms at
// the median, and no single set of a run of 10,000 over 2 ms (no checkpoint stall).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDir.h"

namespace {

// About as many keys as a player's progress holds.
constexpr int kKeys = 700;
// The game checkpoints when idle; the loops do so, untimed, this often.
constexpr int kSetsBetweenCheckpoints = 1000;

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("STAR_CHELLENGE-" + std::to_string(i));
    return keys;
}

void fill(px::PrefsStore& store, const std::vector<std::string>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        store.setInt(keys[i], int(i));
    store.checkpoint();
}

void checkpointUntimed(benchmark::State& state, px::PrefsStore& store, std::int64_t done) {
    if (done % kSetsBetweenCheckpoints != 0)
        return;
    state.PauseTiming();
    store.checkpoint();
    state.ResumeTiming();
}

void BM_SetInt(benchmark::State& state) {
    px::Log::setMuted(true);
    px::test::TempDir dir;
    px::PrefsStore store(dir.path());
    const auto keys = makeKeys();
    fill(store, keys);
    std::int64_t done = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.setInt(keys[std::size_t(done % kKeys)], int(done)));
        checkpointUntimed(state, store, ++done);
    }
}
BENCHMARK(BM_SetInt);

void BM_SetString(benchmark::State& state) {
    px::Log::setMuted(true);
    px::test::TempDir dir;
    px::PrefsStore store(dir.path());
    const auto keys = makeKeys();
    fill(store, keys);
    const std::string value = "Roof_House_Material_Win";
    std::int64_t done = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.setString(keys[std::size_t(done % kKeys)], value));
        checkpointUntimed(state, store, ++done);
    }
}
BENCHMARK(BM_SetString);

void BM_GetInt(benchmark::State& state) {
    px::Log::setMuted(true);
    px::test::TempDir dir;
    px::PrefsStore store(dir.path());
    const auto keys = makeKeys();
    fill(store, keys);
    std::int64_t done = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(keys[std::size_t(done++ % kKeys)]));
    }
}
BENCHMARK(BM_GetInt);

// 10,000 sets in a row without a checkpoint, each timed on its own: the median, the 99th
// percentile and the worst single set, in microseconds.
void BM_TenThousandSetsWorstCase(benchmark::State& state) {
    px::Log::setMuted(true);
    const auto keys = makeKeys();
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        px::test::TempDir dir;
        px::PrefsStore store(dir.path());
        fill(store, keys);
        micros.clear();
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            const auto start = std::chrono::steady_clock::now();
            store.setInt(keys[std::size_t(i % kKeys)], i);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_TenThousandSetsWorstCase)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// What the game pays when it checkpoints while idle, after a level's worth of sets.
void BM_CheckpointAfterHundredSets(benchmark::State& state) {
    px::Log::setMuted(true);
    px::test::TempDir dir;
    px::PrefsStore store(dir.path());
    const auto keys = makeKeys();
    fill(store, keys);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i)
            store.setInt(keys[std::size_t(i)], i);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.checkpoint());
    }
}
BENCHMARK(BM_CheckpointAfterHundredSets)->Unit(benchmark::kMillisecond);

// Start-up: opening a full store, integrity check included.
void BM_Open(benchmark::State& state) {
    px::Log::setMuted(true);
    px::test::TempDir dir;
    {
        px::PrefsStore store(dir.path());
        fill(store, makeKeys());
    }
    for (auto _ : state) {
        px::PrefsStore store(dir.path());
        benchmark::DoNotOptimize(store.isSavingToDisk());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

}  // namespace
