#pragma once
// Which language's repository is mounted and which string document is held.
// Each language's files lie in the repository folder prefix + language
// ("data/en"), mounted with the archive password; a missing language falls
// back to the default one, then to the fallback one.

#include <pugixml.hpp>

#include <string>

namespace KAD {

class KCResourceCache;

class KCLanguage {
public:
    explicit KCLanguage(KCResourceCache& cache) : cache_(cache) {}
    KCLanguage(const KCLanguage&) = delete;
    KCLanguage& operator=(const KCLanguage&) = delete;

    // Stores the prefix and password; the language becomes both the default
    // and the fallback language.
    void setUp(std::string folder, std::string password, std::string language);

    // Mounts the language (empty: the default one) unless it is current, then
    // returns "strings.xml" found by plain name, counted as used; null when
    // there is none or it does not parse.
    pugi::xml_document* selectAndLoad(const std::string& language);
    // Gives the document back, collects and unmounts the current language.
    void clear();

    const std::string& current() const { return current_; }
    pugi::xml_document* document() const { return document_; }

private:
    bool mountLanguage(const std::string& language);

    KCResourceCache& cache_;
    std::string folder_ = "data/";
    std::string password_;
    std::string default_;
    std::string fallback_;
    std::string current_;
    pugi::xml_document* document_ = nullptr;
};

}  // namespace KAD
