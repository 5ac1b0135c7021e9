/*
 * Drives the texture table against a fake backend. add() and write() only queue work and drain()
 * carries it out, while handleOf() gives the default texture's handle until a texture has been
 * uploaded. release() forgets a texture at once: a texture still queued never reaches the backend,
 * and one already uploaded is destroyed on the next drain. A threaded case checks that adds and
 * releases from several threads while one thread drains leave each backend handle destroyed
 * exactly once.
 */
#include "engine/platform/KCTextureTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace KAD {
namespace {

// Hands out handles 1, 2, 3... and remembers what it was asked to do.
struct FakeBackend : KITextureBackend {
    std::uint32_t next = 1;
    std::vector<std::uint32_t> firstWords;  // per upload, the first pixel as a word
    std::vector<std::uint32_t> destroyed;

    std::uint32_t upload(std::uint32_t handle, int, int, KE_PIXELS, const std::uint8_t* pixels) override {
        std::uint32_t word = 0;
        // Copies the first four pixel bytes into a word in the machine's byte order, so firstWords
        // records the first pixel of each upload.
        std::memcpy(&word, pixels, sizeof word);
        firstWords.push_back(word);
        // A zero handle asks for a new object and gets the next number. A nonzero handle is a
        // refill and is returned unchanged, which the refilled-in-place check depends on.
        return handle ? handle : next++;
    }
    void destroy(std::uint32_t handle) override { destroyed.push_back(handle); }
};

std::vector<std::uint8_t> pixels(int count) { return std::vector<std::uint8_t>(static_cast<std::size_t>(count) * 4); }

TEST(TextureTable, DefaultTextureIsOpaqueWhiteAndAlwaysThere) {
    KCTextureTable table;
    FakeBackend backend;
    KS_TEXTURE* fallback = table.defaultTexture();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->width, 16);
    EXPECT_EQ(fallback->height, 16);
    EXPECT_TRUE(table.hasWork());
    table.drain(backend);
    // The default texture is the only upload so far, and its first pixel has every bit set.
    EXPECT_EQ(backend.firstWords, std::vector<std::uint32_t>{0xFFFFFFFF});
    EXPECT_FALSE(table.hasWork());
}

TEST(TextureTable, QueuedTexturesDrawAsTheDefaultUntilUploaded) {
    KCTextureTable table;
    FakeBackend backend;
    table.drain(backend);
    KS_TEXTURE* texture = table.add(2, 2, KE_PIXELS::RGBA_BYTES, pixels(4));
    // The first drain gave the default texture handle 1, so this texture draws with handle 1 until
    // the next drain uploads it as handle 2.
    EXPECT_EQ(table.handleOf(texture), table.defaultTexture()->handle);
    table.drain(backend);
    EXPECT_EQ(table.handleOf(texture), 2u);
    // A null texture falls back to the default texture's handle.
    EXPECT_EQ(table.handleOf(nullptr), 1u);

    const std::uint32_t words[4] = {0xFF00FF00, 0, 0, 0};
    EXPECT_TRUE(table.write(texture, words));
    table.drain(backend);
    EXPECT_EQ(backend.firstWords.back(), 0xFF00FF00u);
    EXPECT_EQ(texture->handle, 2u);  // refilled in place
}

TEST(TextureTable, ReleaseRules) {
    KCTextureTable table;
    FakeBackend backend;
    table.drain(backend);
    KS_TEXTURE* uploaded = table.add(1, 1, KE_PIXELS::ARGB_WORDS, pixels(1));
    table.drain(backend);
    KS_TEXTURE* queued = table.add(1, 1, KE_PIXELS::ARGB_WORDS, pixels(1));
    const std::uint32_t word = 0;

    EXPECT_FALSE(table.release(nullptr));
    EXPECT_FALSE(table.release(table.defaultTexture()));
    EXPECT_FALSE(table.write(table.defaultTexture(), &word));
    EXPECT_TRUE(table.release(uploaded));
    // The first release removed the entry, so a second release of the same pointer finds nothing.
    EXPECT_FALSE(table.release(uploaded));  // forgotten at once
    EXPECT_TRUE(table.release(queued));
    EXPECT_EQ(table.handleOf(uploaded), table.defaultTexture()->handle);

    backend.firstWords.clear();
    table.drain(backend);
    EXPECT_TRUE(backend.firstWords.empty());  // the queued one never reached the backend
    // Only the uploaded texture had a backend object (handle 2). The released texture that was
    // still queued was dropped without an upload or a destroy.
    EXPECT_EQ(backend.destroyed, std::vector<std::uint32_t>{2});
}

TEST(TextureTable, DestroyAllFreesEveryBackendObject) {
    KCTextureTable table;
    FakeBackend backend;
    table.add(1, 1, KE_PIXELS::ARGB_WORDS, pixels(1));
    table.drain(backend);
    table.add(1, 1, KE_PIXELS::ARGB_WORDS, pixels(1));  // still queued: nothing to destroy
    table.destroyAll(backend);
    EXPECT_EQ(backend.destroyed.size(), 2u);  // the default texture and the uploaded one
    // After destroyAll the default texture is left with handle 0.
    EXPECT_EQ(table.defaultTexture()->handle, 0u);
}

TEST(TextureTable, ManyThreadsAddAndReleaseWhileOneDrains) {
    KCTextureTable table;
    FakeBackend backend;
    std::vector<std::thread> loaders;
    for (int t = 0; t < 4; ++t) {
        loaders.emplace_back([&table] {
            for (int i = 0; i < 200; ++i) {
                KS_TEXTURE* texture = table.add(1, 1, KE_PIXELS::ARGB_WORDS, pixels(1));
                // Odd iterations release right after adding. Depending on the draining thread's
                // timing, a release lands before or after the upload, so both paths are exercised.
                if (i % 2) table.release(texture);
            }
        });
    }
    for (int i = 0; i < 100; ++i) table.drain(backend);
    for (std::thread& loader : loaders) loader.join();
    table.drain(backend);
    table.destroyAll(backend);
    // Every handle made was destroyed exactly once: 400 kept, the released ones and the default.
    std::vector<std::uint32_t> destroyed = backend.destroyed;
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(std::adjacent_find(destroyed.begin(), destroyed.end()), destroyed.end());
    // next - 1 is the number of handles handed out. With no duplicates, an equal count means each
    // handle was destroyed once.
    EXPECT_EQ(destroyed.size(), backend.next - 1);
}

}  // namespace
}  // namespace KAD
