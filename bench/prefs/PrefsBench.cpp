// A flush of 100 mixed keys: in total, in its fsync calls, and in everything else.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/prefs/PrefsFormat.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKeys = 100;

// Time spent in fsync since the program started, kept by the wrapper below.
Clock::duration fsyncTime{};

}  // namespace

// The linker sends every fsync call of the program here (--wrap=fsync); the real call is
// still made, so the flushes measured are the real ones.
extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
    const Clock::time_point start = Clock::now();
    const int result = __real_fsync(fd);
    fsyncTime += Clock::now() - start;
    return result;
}

namespace {

// A third each of ints, floats and strings, with keys and texts of a game's usual length.
engine::PrefsValues MixedValues() {
    engine::PrefsValues values;
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "progress.level" + std::to_string(i);
        switch (i % 3) {
            case 0:
                values.emplace(key, i * 1013);
                break;
            case 1:
                values.emplace(key, static_cast<float>(i) / 7.0f);
                break;
            default:
                values.emplace(key, "unlocked on day " + std::to_string(i));
                break;
        }
    }
    return values;
}

void Set(engine::PrefsStore& store, const std::string& key, int value) {
    store.SetInt(key, value);
}
void Set(engine::PrefsStore& store, const std::string& key, float value) {
    store.SetFloat(key, value);
}
void Set(engine::PrefsStore& store, const std::string& key, const std::string& value) {
    store.SetString(key, value);
}

void Fill(engine::PrefsStore& store) {
    for (const auto& [key, value] : MixedValues()) {
        std::visit([&](const auto& item) { Set(store, key, item); }, value);
    }
}

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

void BM_PrefsFlush100Keys(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot create a folder");
        return;
    }
    {
        engine::PrefsStore store(folder);
        Fill(store);
        Clock::duration total{};
        const Clock::duration fsyncBefore = fsyncTime;
        int round = 0;
        for (auto _ : state) {
            store.SetInt("progress.level0", ++round);  // unchanged, Flush would write nothing
            const Clock::time_point start = Clock::now();
            if (!store.Flush()) {
                state.SkipWithError("the flush failed");
                break;
            }
            total += Clock::now() - start;
        }
        const Clock::duration fsyncs = fsyncTime - fsyncBefore;
        using benchmark::Counter;
        state.counters["fsync_us"] = Counter(Microseconds(fsyncs), Counter::kAvgIterations);
        state.counters["rest_us"] = Counter(Microseconds(total - fsyncs), Counter::kAvgIterations);
        state.counters["file_bytes"] =
            static_cast<double>(std::filesystem::file_size(store.FilePath()));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsFlush100Keys)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The text alone, without any file: the CPU part of a flush.
void BM_PrefsEncode100Keys(benchmark::State& state) {
    const engine::PrefsValues values = MixedValues();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PrefsFormat::Encode(values));
    }
}
BENCHMARK(BM_PrefsEncode100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
