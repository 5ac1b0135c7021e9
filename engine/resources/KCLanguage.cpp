/*
 * Mounts one language repository at a time through the resource cache and holds its string
 * document. selectAndLoad changes language only when the requested one differs from the current
 * one, and clear gives back the document and unmounts before any other language is tried.
 */
#include "engine/resources/KCLanguage.h"

#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KFileSystem.h"

namespace KAD {

void KCLanguage::setUp(std::string folder, std::string password, std::string language) {
    folder_ = std::move(folder);
    password_ = std::move(password);
    // Copied rather than moved, since the same string also becomes the fallback.
    default_ = language;
    fallback_ = std::move(language);
}

pugi::xml_document* KCLanguage::selectAndLoad(const std::string& language) {
    // A copy: clear() below empties current_, which the caller may have passed.
    const std::string wanted = language.empty() ? default_ : language;
    if (wanted != current_) {
        clear();
        // The first language that mounts wins. If none mounts, current_ stays empty and the next
        // call tries again.
        for (const std::string& candidate : {wanted, default_, fallback_}) {
            if (mountLanguage(candidate)) break;
        }
    }
    // The document is fetched even when no language mounted, from whatever repositories the cache
    // already holds.
    if (!document_) document_ = cache_.acquireXml("strings.xml");
    return document_;
}

bool KCLanguage::mountLanguage(const std::string& language) {
    if (language.empty() || pathKind(cache_.root() + folder_ + language) == KE_PATH_KIND::MISSING) return false;
    int result = cache_.mount(folder_ + language, password_);
    // A repository that is already mounted counts as a success.
    if (result != 1 && result != KR_ALREADY_MOUNTED) return false;
    current_ = language;
    return true;
}

void KCLanguage::clear() {
    // The document is released before collect, so that collect can free it.
    if (document_) cache_.release(document_);
    document_ = nullptr;
    cache_.collect();
    if (!current_.empty()) cache_.unmount(folder_ + current_);
    current_.clear();
}

}  // namespace KAD
