// The sound thread refills at most one 48000-byte buffer per streamed sound
// every 10 ms; these measure what one refill and one full thread pass cost.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/KCOggDecoder.h"
#include "engine/audio/KCSoundSystem.h"
#include "tests/engine/audio/OggTone.h"

namespace {

const std::vector<unsigned char>& music() {
    static const auto file = KAD::test::makeOggTone({.channels = 2, .rate = 44100, .seconds = 10.0});
    return file;
}

void DecodeOneStreamBuffer(benchmark::State& state) {
    KAD::KCOggDecoder decoder;
    decoder.open(music().data(), music().size());
    std::vector<char> pcm(KAD::KCSoundSystem::kStreamBytes);
    for (auto _ : state) {
        if (decoder.read(pcm.data(), pcm.size()) <= 0) decoder.rewind();
        benchmark::DoNotOptimize(pcm.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pcm.size()));
}
BENCHMARK(DecodeOneStreamBuffer);

// One pass of the sound thread with every source streaming music.
void ThreadPassWithSixteenStreams(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    KAD::KCSoundSystem sound;
    if (sound.openDevice() != 1) {
        state.SkipWithError("no sound device");
        return;
    }
    for (int i = 0; i < KAD::KCSoundSystem::kMaxSources; ++i) {
        KAD::KCSound* s = sound.makeSound(music().data(), music().size(), 0, false);
        s->setLooped(true);
        s->play();
    }
    for (auto _ : state) sound.updateSounds();
}
BENCHMARK(ThreadPassWithSixteenStreams)->Unit(benchmark::kMicrosecond);

}  // namespace
