// The graphics device's CPU side: quads transformed by a world matrix and
// gathered into batches. BM_BatchQuads measures the batcher alone (flushed
// batches go nowhere); BM_DeviceFrame draws whole frames through the OpenGL
// device (run it with SDL_VIDEODRIVER=offscreen where there is no display).

#include "engine/platform/KCGraphicsDevice.h"
#include "engine/platform/KCVertexBatcher.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace {

using namespace KAD;

// One state word shared by both benchmarks, so from one quad to the next only the texture and the
// world matrix change.
constexpr std::uint32_t kState =
    RS::BLEND_ALPHA | RS::FILTER_BEST | RS::TEXTURED | RS::PRIM_TRIANGLES | RS::SCREEN_VIEW;
// Two triangles over the corners of quad(): 0-1-2 and 0-2-3, which together cover the square.
constexpr std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};

// Receives what the batcher flushes and draws nothing; DoNotOptimize keeps each batch's vertices
// observed, so the batching work cannot be optimised away.
struct NullSink : KIBatchSink {
    void drawBatch(const KS_BATCH& batch) override { benchmark::DoNotOptimize(batch.vertices); }
    void drawPointRun(const KS_POINT_RUN& run) override { benchmark::DoNotOptimize(run.points); }
};

// A 32 x 32 quad at the origin. Its corners are (0,0), (32,0), (32,32) and (0,32), with UVs (0,0),
// (1,0), (1,1) and (0,1); every other field stays zero.
std::array<KS_VERTEX, 4> quad() {
    std::array<KS_VERTEX, 4> v{};
    v[1].x = v[2].x = 32;
    v[2].y = v[3].y = 32;
    v[1].u = v[2].u = v[2].v = v[3].v = 1;
    return v;
}

// Built fresh for each quad, so its cost is timed too. Example: i = 1003 gives a translation to
// (3, 303) and a rotation of 0.1 * (1003 % 7 = 2) = 0.2 rad about z.
glm::mat4 spriteWorld(int i) {
    const glm::vec3 at(static_cast<float>(i % 1000), static_cast<float>(i % 700), 0);
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), 0.1f * static_cast<float>(i % 7), glm::vec3(0, 0, 1));
}

void BM_BatchQuads(benchmark::State& state) {
    NullSink sink;
    KCVertexBatcher batcher;
    batcher.setSink(&sink);
    KS_TEXTURE textures[2];
    const auto v = quad();
    const auto quads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < quads; ++i)
            batcher.draw(kState, &textures[(i / 64) % 2], spriteWorld(i), v.data(), 4, kIndices, 6);
        // Flushed once per iteration, after all quads, so each timed pass hands everything it
        // gathered to the sink.
        batcher.flush();
    }
    // Counting quads as items makes the report read as quads per second.
    state.SetItemsProcessed(state.iterations() * quads);
}
BENCHMARK(BM_BatchQuads)->Arg(10000);

// Returns null if the video subsystem or the hidden 1024 x 768 window cannot be made; the GL
// attributes must be set before the window is created.
SDL_Window* benchWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

void BM_DeviceFrame(benchmark::State& state) {
    SDL_Window* window = benchWindow();
    if (!window) {
        state.SkipWithError("no window for an OpenGL context");
        return;
    }
    {
        KCGraphicsDevice device;
        // Only a return of exactly 1 counts as opened.
        if (device.open(window, 0.1f) != 1) {
            state.SkipWithError("no OpenGL 3.3 device");
        } else {
            SDL_GL_SetSwapInterval(0);  // measure the work, not the display's retrace
            // A blank 32 x 32 texture, the same size as quad().
            KS_TEXTURE* texture = device.createBlankTexture(32, 32);
            const auto v = quad();
            const auto quads = static_cast<int>(state.range(0));
            for (auto _ : state) {
                // Each iteration is one whole frame: begin, 10,000 draws, end.
                device.beginScene();
                for (int i = 0; i < quads; ++i) {
                    // The device takes the world matrix as separate state, so it is set before
                    // every draw; the batcher instead takes it as an argument.
                    device.setWorld(spriteWorld(i));
                    device.draw(kState, texture, v.data(), 4, kIndices, 6);
                }
                device.endScene();
            }
            state.SetItemsProcessed(state.iterations() * quads);
        }
    }
    // The device's inner scope has ended by now, so the device is destroyed before the window it
    // was opened on.
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_DeviceFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
