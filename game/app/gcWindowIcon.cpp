/*
 * Finds the icon among the resource cache's data files, decodes it with the platform image decoder
 * and hands it to the system window. Each failing step returns false instead of going on.
 */
#include "game/app/gcWindowIcon.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCImageDecoder.h"
#include "engine/platform/KCSystemWindow.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KDataFile.h"

#include <cstddef>
#include <string>

namespace nonograms {

bool gcSetWindowIcon() {
    using namespace KAD;
    KCSystemWindow* window = systemWindow();
    const KCResourceCache* cache = resourceCache();
    if (!window || !cache) return false;
    KS_FILE_BYTES file;
    // Any result other than 1 counts as no file.
    if (readDataFile(cache->root(), "data/share/gameplay", "icon.png", "", file) != 1) return false;
    // A loose file's size counts the zero byte added for text parsers.
    const auto size = static_cast<std::size_t>(file.size - (file.zeroAdded ? 1 : 0));
    KS_IMAGE image;
    std::string error;
    return KCImageDecoder::decode(file.bytes.get(), size, image, error) && window->setIcon(image);
}

}  // namespace nonograms
