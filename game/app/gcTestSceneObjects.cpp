/*
 * Loads the scene's engine drawables from XML once, then advances and draws them each frame. The
 * constructor mounts the font and scene folders, loads the font list and hands the scene element
 * to load. load creates sprites, at most one animation driven through bots_, at most one particle
 * emitter, titles and at most one label; each part is optional. advance runs the bots and
 * particles under a frame delta it sets and then restores. draw paints sprites, animation,
 * particles, titles and label in that order.
 */
#include "game/app/gcTestSceneObjects.h"

#include "engine/bots/KCBot_Animation.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* SCENE = "data/testscene scene.xml";
constexpr const char* FONTS = "data/share/font fonts.xml";
constexpr int LABEL_CAPACITY = 64;

}  // namespace

gcTestSceneObjects::gcTestSceneObjects() {
    KCResourceCache* cache = resourceCache();
    // Without a resource cache nothing is mounted or loaded, and every list stays empty.
    if (cache == nullptr) return;
    cache->mount("data/share/font");
    cache->mount("data/testscene");
    fonts_.load(FONTS);
    if (pugi::xml_document* scene = cache->acquireXml(SCENE)) {
        // The cached document is released straight after load, so load must copy out everything
        // used later.
        load(scene->child("scene"));
        cache->release(scene);
    }
}

gcTestSceneObjects::~gcTestSceneObjects() {
    bots_.clear();
    releaseTexture(labelPage_);
}

void gcTestSceneObjects::load(const pugi::xml_node& scene) {
    for (const pugi::xml_node sprite : scene.children("sprite")) {
        sprites_.push_back(std::make_unique<G_SPRITE>(sprite));
        sprites_.back()->acquireTexture();
    }
    if (const pugi::xml_node anim = scene.child("animation")) {
        animation_ = std::make_unique<G_ANIMATION>(anim);
        animation_->acquireTexture();
        bots_.add(std::make_unique<KCBot_Animation>(animation_.get()));
    }
    if (const pugi::xml_node particles = scene.child("particles")) loadParticles(particles);
    for (const pugi::xml_node title : scene.children("title")) {
        Title t{fonts_.find(attrText(title, "font")), attrInt(title, "x"), attrInt(title, "y"),
                hotSpotFromName(attrText(title, "hot_spot")), utf8ToUtf16(elementText(title))};
        // A title whose font name is not in the registry is dropped.
        if (t.font != nullptr) titles_.push_back(std::move(t));
    }
    if (const pugi::xml_node label = scene.child("label")) loadLabel(label);
}

// The emitter's area is centred on the screen by its data; "at" moves it.
void gcTestSceneObjects::loadParticles(const pugi::xml_node& element) {
    particles_ = std::make_unique<G_PARTICLES>();
    particles_->load(element);
    particles_->acquireTexture();
    KC_PARTICLE_SYSTEM& s = particles_->system;
    float x = s.areaX0, y = s.areaY0;
    if (textToVector2(attrText(element, "at"), x, y)) {
        const KS_ENGINE& screen = engineState();
        // Example: "at" of (100, 200) on an 800 by 600 screen gives dx = -300 and dy = -100, which
        // shift the loaded area.
        const float dx = x - static_cast<float>(screen.width / 2), dy = y - static_cast<float>(screen.height / 2);
        s.areaX0 += dx;
        s.areaY0 += dy;
        // The second corner moves only when areaX1 is non-zero; otherwise areaX1 and areaY1 stay
        // as loaded.
        if (s.areaX1 != 0.0f) {
            s.areaX1 += dx;
            s.areaY1 += dy;
        }
    }
    // The system starts whether or not "at" was present or parsed.
    s.start();
}

void gcTestSceneObjects::loadLabel(const pugi::xml_node& element) {
    KCResourceCache* cache = resourceCache();
    const std::string font = attrText(element, "font");
    pugi::xml_document* description = cache->acquireXml("data/share/font " + font + ".xml");
    if (description == nullptr) return;
    labelPage_ = acquireTexture("data/share/font " + font + ".png");
    label_.load(description->child("font"), labelPage_, LABEL_CAPACITY);
    // Released once label_.load has read it; the page texture stays held until the destructor.
    cache->release(description);
    label_.alignment = HS_UL;
    label_.color = 0xFFFFE8A0;
    label_.transform.position = {static_cast<float>(attrInt(element, "x")), static_cast<float>(attrInt(element, "y")),
                                 0};
    labelText_ = utf8ToUtf16(elementText(element));
}

void gcTestSceneObjects::advance(float seconds) {
    // Everything here reads the frame delta; this scene steps by whole frames
    // of its own, so that a run of N frames always shows the same picture.
    const float frameDelta = gFrameDelta;
    gFrameDelta = seconds;
    bots_.update();
    if (particles_ != nullptr) particles_->system.update();
    // Restored so the rest of the frame sees the engine's own delta.
    gFrameDelta = frameDelta;
}

void gcTestSceneObjects::draw() {
    for (const auto& sprite : sprites_) sprite->draw();
    if (animation_ != nullptr) animation_->draw();
    if (particles_ != nullptr) particles_->system.draw();
    for (const Title& t : titles_) {
        // Titles can share a font, so each title sets its alignment on the font just before
        // drawing.
        t.font->alignment = t.alignment;
        t.font->drawText(t.x, t.y, t.text);
    }
    label_.drawText(label_.transform.position.x, label_.transform.position.y, labelText_);
}

}  // namespace nonograms
