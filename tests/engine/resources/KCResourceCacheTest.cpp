/*
 * Exercises KCResourceCache, which mounts the root folder, subfolders and zip archives as
 * repositories. It indexes their files as entries and loads entries on demand as XML documents,
 * textures or sounds. A reference is either a bare file name, or a repository path and a name
 * separated by one space; backslashes are read as slashes. Textures and sounds go through
 * FakeDevice and FakeSounds, whose counters show what was created and destroyed. Acquire calls add
 * references, release lowers them, collect frees data no longer referenced, and unmount drops
 * entries once nothing uses them.
 */
#include "ResourceFixture.h"

#include "engine/frame/KCallbacks.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KDataPaths.h"
#include "engine/resources/KPackedFormat.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace KAD;
using namespace KAD::test;

namespace {

std::string packed(const std::string& text) {
    std::vector<unsigned char> bytes = packBytes(text);
    return std::string(bytes.begin(), bytes.end());
}

class ResourceCache : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path() + "Resources/";
        writeFile(root + "root.xml", "<root/>");
        writeFile(root + "shared.txt", "root");
        writeFile(root + "data/level.xml", "<level size=\"5\"/>");
        writeFile(root + "data/shared.txt", "data");
        writeFile(root + "data/packed.xml", packed("<packed/>"));
        writeFile(root + "data/broken.xml", "<open>");
        writeFile(root + "data/good.png", "IMAGE");
        writeFile(root + "data/bad.png", "BAD IMAGE");
        writeFile(root + "data/music.ogg", "OggS....");
        writeFile(root + "data/noise.ogg", "not a sound");
        writeFile(root + "data/share/font/fonts.xml", "<fonts/>");
        writeFile(root + "data/share/font/shared.txt", "font");
        writeFile(root + "data/share/other/fonts.xml", "<other/>");
        writeFile(root + "data/share/not-a-zip.bin", "just bytes");
        std::filesystem::create_directories(root + "data/empty");
        writeZip(root + "data/share/arch.zip",
                 {{"plain.xml", "<plain/>", ""}, {"secret.xml", "<secret/>", "TopSecret"}, {"shared.txt", "zip", ""}});
    }

    // The root element's name, or (null) when loading failed.
    std::string rootOf(const pugi::xml_document* document) {
        return document ? document->document_element().name() : "(null)";
    }

    TempFolder temp;
    std::string root;
    FakeDevice device;
    FakeSounds sounds;
};

}  // namespace

TEST_F(ResourceCache, MountResults) {
    KCResourceCache cache(root, &device, &sounds);
    EXPECT_EQ(cache.mount(""), 1);
    EXPECT_EQ(cache.mount("data"), 1);
    EXPECT_EQ(cache.mount("data\\share/font"), 1);
    EXPECT_EQ(cache.mount("data/share/arch.zip", "TopSecret"), 1);
    // Repeated mounts must not add references, for folders and archives alike.
    std::size_t known = cache.references().size();
    EXPECT_EQ(cache.mount("data"), KR_ALREADY_MOUNTED);
    EXPECT_EQ(cache.mount("data/share/arch.zip"), KR_ALREADY_MOUNTED);
    EXPECT_EQ(cache.references().size(), known);
    // -1 for a missing folder, an empty folder and a file that is not a zip archive.
    EXPECT_EQ(cache.mount("nowhere"), -1);
    EXPECT_EQ(cache.mount("data/empty"), -1);
    EXPECT_EQ(cache.mount("data/share/not-a-zip.bin"), -1);

    // Mounting a root folder that does not exist returns 0, not -1.
    KCResourceCache emptyRoot(temp.path() + "Nothing/", &device, &sounds);
    EXPECT_EQ(emptyRoot.mount(""), 0);
}

namespace {
int repositoryCalls = 0;
// Counts calls into a file-scope variable, so the count can be read after the callback is cleared.
std::int32_t countRepositoryCall(std::intptr_t) { return ++repositoryCalls; }
}  // namespace

TEST_F(ResourceCache, MountingTheRootCallsTheRepositoryCallback) {
    KCResourceCache cache(root, &device, &sounds);
    KCResourceCache nothing(temp.path() + "Nothing/", &device, &sounds);
    setCallback(CB_REPOSITORY, countRepositoryCall);
    repositoryCalls = 0;
    cache.mount("");
    cache.mount("data");
    nothing.mount("");
    // Cleared before checking, so the callback does not outlive this test. Only the root mount of
    // the existing folder should have counted.
    clearCallback(CB_REPOSITORY);
    EXPECT_EQ(repositoryCalls, 1);
}

TEST_F(ResourceCache, FindRules) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("");
    cache.mount("data/share/other");
    cache.mount("data/share/font");
    cache.mount("data");
    struct Case {
        const char* reference;
        const char* path;
        const char* name;
    };
    // The root is searched before repositories, and repositories in mount order, so other wins
    // over font and data. A trailing word, a double space, an empty reference or an unmounted path
    // all find nothing.
    const Case cases[] = {
        {"data/share/font fonts.xml", "data/share/font", "fonts.xml"},
        {"fonts.xml", "data/share/other", "fonts.xml"},  // first repository in mount order
        {"shared.txt", "", "shared.txt"},                // the root before any repository
        {"data shared.txt", "data", "shared.txt"},
        {"data\\share\\font shared.txt", "data/share/font", "shared.txt"},
        {"level.xml", "data", "level.xml"},
        {"data missing.xml", nullptr, nullptr},
        {"unmounted level.xml", nullptr, nullptr},
        {"data/share/font fonts.xml extra", nullptr, nullptr},
        {"data  level.xml", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        KS_RESOURCE* entry = cache.find(c.reference);
        if (!c.path) {
            EXPECT_EQ(entry, nullptr) << c.reference;
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.reference;
        EXPECT_EQ(entry->path, c.path) << c.reference;
        EXPECT_EQ(entry->name, c.name) << c.reference;
    }
}

TEST_F(ResourceCache, XmlIsParsedOnceAndCounted) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data");
    KS_RESOURCE* entry = cache.find("data level.xml");
    // getXml loads without counting, so the 7 set here drops to 0. Only acquireXml adds, so two
    // acquires leave 2.
    entry->refCount = 7;
    pugi::xml_document* first = cache.getXml(entry);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(entry->refCount, 0);
    EXPECT_EQ(first->child("level").attribute("size").as_int(), 5);
    EXPECT_EQ(cache.acquireXml("data level.xml"), first);
    EXPECT_EQ(cache.acquireXml("level.xml"), first);
    EXPECT_EQ(entry->refCount, 2);
    EXPECT_EQ(entry->kind, KIND_XML);
    EXPECT_EQ(cache.findByData(first), entry);
    // release returns true only when the count reaches zero: 2 to 1 gives false, 1 to 0 gives
    // true.
    EXPECT_FALSE(cache.release(first));
    EXPECT_TRUE(cache.release(first));
}

TEST_F(ResourceCache, XmlFromEveryKindOfStorage) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data");
    cache.mount("data/share/arch.zip", "TopSecret");
    EXPECT_EQ(rootOf(cache.acquireXml("data packed.xml")), "packed");
    EXPECT_EQ(rootOf(cache.acquireXml("data/share/arch.zip plain.xml")), "plain");
    EXPECT_EQ(rootOf(cache.acquireXml("data/share/arch.zip secret.xml")), "secret");
    // Unparseable XML leaves the entry unloaded, with no data and no references.
    EXPECT_EQ(rootOf(cache.acquireXml("data broken.xml")), "(null)");
    KS_RESOURCE* broken = cache.find("data broken.xml");
    EXPECT_FALSE(broken->loaded);
    EXPECT_EQ(broken->data, nullptr);
    EXPECT_EQ(broken->refCount, 0);
}

TEST_F(ResourceCache, WrongArchivePasswordFailsCleanly) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data/share/arch.zip", "NotIt");
    EXPECT_EQ(cache.acquireXml("secret.xml"), nullptr);
    KS_RESOURCE* entry = cache.find("secret.xml");
    EXPECT_FALSE(entry->loaded);
    // A wrong password leaves no bytes behind for the encrypted entry.
    EXPECT_EQ(entry->bytes, nullptr);
    // Entries stored without encryption still open.
    EXPECT_EQ(rootOf(cache.acquireXml("plain.xml")), "plain");
}

TEST_F(ResourceCache, TexturesAndTheDefaultTexture) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data");
    KS_TEXTURE* good = cache.acquireTexture("good.png");
    ASSERT_NE(good, device.defaultTexture());
    // The device receives the file followed by a zero byte, six bytes in all.
    EXPECT_EQ(device.lastBytes, std::string("IMAGE\0", 6));
    EXPECT_EQ(cache.acquireTexture("data good.png"), good);

    KS_TEXTURE* bad = cache.acquireTexture("bad.png");
    // An image the device rejects gives the default texture. The entry still counts as loaded and
    // referenced, so release returns false at a count of 1.
    EXPECT_EQ(bad, device.defaultTexture());
    EXPECT_TRUE(cache.find("bad.png")->loaded);
    EXPECT_FALSE(cache.release(bad));
    EXPECT_EQ(cache.find("bad.png")->refCount, 1);

    EXPECT_EQ(cache.acquireTexture("data missing.png"), device.defaultTexture());
    std::filesystem::remove(root + "data/shared.txt");
    // A file deleted after mounting also gives the default texture, and its entry stays unloaded.
    EXPECT_EQ(cache.acquireTexture("data shared.txt"), device.defaultTexture());
    EXPECT_FALSE(cache.find("data shared.txt")->loaded);

    // With bad.png zeroed by hand and good.png released from 2 to 0, collect unloads both. The
    // device releases only the one real texture.
    cache.find("bad.png")->refCount = 0;
    EXPECT_FALSE(cache.release(good));
    EXPECT_TRUE(cache.release(good));
    cache.collect();
    EXPECT_EQ(device.released, 1);
    EXPECT_FALSE(cache.find("good.png")->loaded);
    EXPECT_FALSE(cache.find("bad.png")->loaded);
    EXPECT_NE(cache.acquireTexture("good.png"), nullptr);
    // Reacquiring after collect loads the file again, which is the second creation.
    EXPECT_EQ(device.created, 2);
}

TEST_F(ResourceCache, AnEntryKeepsItsFirstKind) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data");
    ASSERT_NE(cache.acquireXml("level.xml"), nullptr);
    // An entry loaded as XML keeps that kind, so texture and sound requests fail without reaching
    // the device.
    EXPECT_EQ(cache.getTexture(cache.find("level.xml")), nullptr);
    EXPECT_EQ(cache.getSound(cache.find("level.xml"), true, 2), nullptr);
    EXPECT_EQ(device.created, 0);
}

TEST_F(ResourceCache, SoundsKeepTheirBytesUntilDestroyed) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data");
    KCSound* sound = cache.acquireSound("music.ogg", false, 3);
    ASSERT_NE(sound, nullptr);
    // The whole flag and buffer count of the first acquire reach the sound service. The file's
    // bytes stay attached to the entry.
    EXPECT_FALSE(sounds.lastWhole);
    EXPECT_EQ(sounds.lastBufferCount, 3);
    EXPECT_NE(cache.find("music.ogg")->bytes, nullptr);
    EXPECT_EQ(cache.acquireSound("data music.ogg", true, 0), sound);
    EXPECT_EQ(sounds.made, 1);

    EXPECT_EQ(cache.acquireSound("noise.ogg", true, 0), nullptr);
    EXPECT_EQ(cache.find("noise.ogg")->bytes, nullptr);

    // releaseByName drops only one of the two references, so collect keeps the sound. release
    // returns true at zero, and the next collect destroys the sound and clears the entry's bytes.
    cache.releaseByName("music.ogg");
    cache.collect();
    EXPECT_EQ(sounds.destroyed, 0);
    EXPECT_TRUE(cache.release(sound));
    cache.collect();  // the fake reads the bytes inside destroySound
    EXPECT_EQ(sounds.destroyed, 1);
    EXPECT_EQ(cache.find("music.ogg")->bytes, nullptr);
}

TEST_F(ResourceCache, CollectFreesUnusedDataButKeepsEntries) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data");
    pugi::xml_document* used = cache.acquireXml("level.xml");
    ASSERT_NE(cache.acquireXml("packed.xml"), nullptr);
    cache.release(cache.find("packed.xml")->data);
    cache.collect();
    EXPECT_TRUE(cache.find("level.xml")->loaded);
    EXPECT_EQ(cache.find("level.xml")->data, used);
    KS_RESOURCE* freed = cache.find("packed.xml");
    ASSERT_NE(freed, nullptr);
    EXPECT_FALSE(freed->loaded);
    EXPECT_EQ(freed->kind, KIND_NONE);
    // A collected entry stays findable, reset to no kind and size 0, and getXml loads it again.
    EXPECT_EQ(freed->size, 0);
    EXPECT_NE(cache.getXml(freed), nullptr);
}

TEST_F(ResourceCache, UnmountWaitsForFilesInUse) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data/share/font");
    cache.mount("data");
    EXPECT_EQ(cache.unmount("data/share/font"), 1);
    EXPECT_EQ(cache.find("data/share/font fonts.xml"), nullptr);
    // Unmounting a path that was never mounted still returns 1.
    EXPECT_EQ(cache.unmount("never/mounted"), 1);

    KS_TEXTURE* texture = cache.acquireTexture("data good.png");
    // An entry in use survives unmount and collect. Once released, collect frees its texture but
    // keeps the entry until the next unmount.
    EXPECT_EQ(cache.unmount("data"), 1);
    EXPECT_NE(cache.find("data good.png"), nullptr);
    cache.collect();
    EXPECT_NE(cache.find("data good.png"), nullptr);
    cache.release(texture);
    cache.collect();
    EXPECT_EQ(device.released, 1);
    EXPECT_NE(cache.find("data good.png"), nullptr);
    EXPECT_EQ(cache.unmount("data"), 1);
    EXPECT_EQ(cache.find("data good.png"), nullptr);
    EXPECT_EQ(cache.mount("data"), 1);
}

TEST_F(ResourceCache, UnmountingTheRootReleasesItsEntriesOnCollect) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("");
    pugi::xml_document* document = cache.acquireXml("root.xml");
    // Unmounting the root returns 0 and removes its unused entries at the next collect. root.xml
    // stays until its document is released, and a second unmount returns 1.
    EXPECT_EQ(cache.unmount(""), 0);
    cache.collect();
    EXPECT_EQ(cache.find("shared.txt"), nullptr);
    EXPECT_NE(cache.find("root.xml"), nullptr);
    cache.release(document);
    cache.collect();
    EXPECT_EQ(cache.find("root.xml"), nullptr);
    EXPECT_EQ(cache.unmount(""), 1);
}

TEST_F(ResourceCache, RemountKeepsLoadedEntries) {
    KCResourceCache cache(root, &device, &sounds);
    cache.mount("data");
    pugi::xml_document* document = cache.acquireXml("data level.xml");
    writeFile(root + "data/new.xml", "<new/>");
    // Remounting rescans the folder: new files appear, and loaded entries keep their data.
    EXPECT_EQ(cache.mount("data"), 1);
    EXPECT_NE(cache.find("data new.xml"), nullptr);
    EXPECT_EQ(cache.find("data level.xml")->data, document);
    EXPECT_TRUE(cache.release(document));
}

TEST_F(ResourceCache, ShutdownFreesWhatIsStillLoaded) {
    {
        KCResourceCache cache(root, &device, &sounds);
        cache.mount("data");
        cache.acquireTexture("good.png");
        cache.acquireTexture("bad.png");
        cache.acquireSound("music.ogg", true, 0);
        cache.acquireXml("level.xml");
    }
    // Destruction frees the one real texture and the one sound still held; bad.png held only the
    // default texture.
    EXPECT_EQ(device.released, 1);
    EXPECT_EQ(sounds.destroyed, 1);
}

TEST(ResourceCacheServices, WithoutServicesNothingIsMade) {
    TempFolder temp;
    writeFile(temp.path() + "a.png", "IMAGE");
    KCResourceCache cache(temp.path(), nullptr, nullptr);
    cache.mount("");
    EXPECT_EQ(cache.acquireTexture("a.png"), nullptr);
    EXPECT_EQ(cache.acquireSound("a.png", true, 0), nullptr);
    // Without a device or sound service nothing loads, and the entry stays unloaded.
    EXPECT_FALSE(cache.find("a.png")->loaded);
}
