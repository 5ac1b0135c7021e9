/*
 * Reads sound-effect source text into an SfxSound. parseSfx cuts the text into lines, wordsOf
 * splits each line into words, and one Parser takes the lines in order. A voice line closes the
 * previous voice and opens a new one, and every other statement sets one field of the newest
 * voice. Numbers are checked against a Range, and a pitch may also be a note name. Each error
 * throws SfxError labelled with the name and the line it concerns, and finish must run after the
 * last line so that the final voice is checked too.
 */
#include "KSfxSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace sfxsynth {

namespace {

using Words = std::vector<std::string>;

// The high end is always included; only the low end can be open.
struct Range {
    double low, high;
    bool lowIncluded;
};

constexpr Range kSeconds{0.0, kMaxSeconds, true};
constexpr Range kPositiveSeconds{0.0, kMaxSeconds, false};
constexpr Range kLevel{0.0, 1.0, true};
constexpr Range kAudible{20.0, 20000.0, true};

std::string describe(const Range& range) {
    std::ostringstream text;
    // For example, {0, 5, true} reads "0 to 5" and {0, 5, false} reads "above 0, up to 5".
    text << (range.lowIncluded ? "" : "above ") << range.low << (range.lowIncluded ? " to " : ", up to ") << range.high;
    return text.str();
}

// The words of a line up to a word that starts a comment.
Words wordsOf(std::string_view line) {
    Words words;
    // Stream extraction skips any whitespace, so a trailing '\r' from a CRLF line never reaches a
    // word.
    std::istringstream stream{std::string(line)};
    std::string word;
    while (stream >> word && word.front() != '#') words.push_back(word);
    return words;
}

// Semitones above C of a note letter, or -1.
int semitoneOf(char letter) {
    static const std::map<char, int> semitones = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    const auto found = semitones.find(letter);
    return found == semitones.end() ? -1 : found->second;
}

// A note name such as A4, F#5 or Bb3 in equal temperament (A4 = 440 Hz); 0 when it is none.
double noteFrequency(const std::string& word) {
    if (word.size() < 2 || word.size() > 3) return 0.0;
    int semitone = semitoneOf(word[0]);
    if (semitone < 0) return 0.0;
    std::size_t next = 1;
    // A sharp or flat shifts by one semitone, so Cb4 lands one semitone below C4.
    if (word[next] == '#' || word[next] == 'b') semitone += word[next++] == '#' ? 1 : -1;
    if (next + 1 != word.size() || word[next] < '0' || word[next] > '8') return 0.0;
    // Octave 4 gives 12 * 5, so A4 is 60 + 9 = 69, which is 440 Hz; F#5 is 72 + 6 = 78, about 740
    // Hz; and Bb3 is 48 + 10 = 58, about 233 Hz.
    const int midi = 12 * (word[next] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

class Parser {
public:
    explicit Parser(const std::string& name) : name_(name) {}

    void line(const Words& words, int number) {
        line_ = number;
        if (words.empty()) return;
        const std::string& keyword = words[0];
        if (keyword == "voice") return startVoice(words);
        static const std::set<std::string> settings = {"pitch",   "length",   "envelope", "gain",
                                                       "lowpass", "highpass", "fm"};
        // A statement is checked for being known, then for having a voice, then for being new in
        // that voice, so each message names the first rule it breaks.
        if (!settings.count(keyword)) fail("unknown statement '" + keyword + "'");
        if (sound_.voices.empty()) fail("'" + keyword + "' comes before any voice");
        // set_ holds the keywords seen since the last voice line, which is how each setting is
        // allowed once per voice.
        if (!set_.insert(keyword).second) fail("second '" + keyword + "' in this voice");
        setting(keyword, words);
    }

    SfxSound finish() {
        // The whole file is at fault; its first line stands for it.
        if (sound_.voices.empty()) failAt(1, "no voice");
        finishVoice();
        return std::move(sound_);
    }

private:
    [[noreturn]] void fail(const std::string& message) const { failAt(line_, message); }
    [[noreturn]] void failAt(int line, const std::string& message) const {
        throw SfxError(name_ + ":" + std::to_string(line) + ": " + message);
    }

    void expectCount(const Words& words, std::size_t count, const char* form) const {
        if (words.size() != count) fail("'" + words[0] + "' takes " + form);
    }

    double number(const std::string& word, const Range& range) const {
        double value = 0.0;
        const char* end = word.data() + word.size();
        // from_chars takes neither a leading '+' nor whitespace, so "+1" and " 1" fail here.
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        // "inf" and "nan" parse, but they are turned away by the finite check.
        if (error != std::errc() || stop != end || !std::isfinite(value)) fail("'" + word + "' is not a number");
        const bool aboveLow = range.lowIncluded ? value >= range.low : value > range.low;
        if (!aboveLow || value > range.high) fail(word + " is out of range (" + describe(range) + ")");
        return value;
    }

    double pitch(const std::string& word) const {
        const double note = noteFrequency(word);
        // A word that is a note name is taken as it is, and only a plain number is held to
        // kAudible.
        return note > 0.0 ? note : number(word, kAudible);
    }

    void startVoice(const Words& words) {
        static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                          {"triangle", Wave::Triangle},
                                                          {"square", Wave::Square},
                                                          {"noise", Wave::Noise},
                                                          {"bell", Wave::Bell}};
        // This accepts "voice sine" and "voice sine at 0.5", so words[1] always exists below.
        if (words.size() != 2 && !(words.size() == 4 && words[2] == "at")) fail("'voice' takes WAVE [at SECONDS]");
        const auto wave = waves.find(words[1]);
        if (wave == waves.end()) fail("unknown wave '" + words[1] + "' (sine, triangle, square, noise, bell)");
        // The previous voice is checked here, before voiceLine_ moves on, so its errors still
        // point at its own voice line.
        if (!sound_.voices.empty()) finishVoice();
        Voice voice;
        voice.wave = wave->second;
        if (words.size() == 4) voice.start = number(words[3], kSeconds);
        sound_.voices.push_back(voice);
        voiceLine_ = line_;
        set_.clear();
    }

    void setting(const std::string& keyword, const Words& words) {
        Voice& voice = sound_.voices.back();
        if (keyword == "pitch") {
            if (words.size() != 2 && !(words.size() == 4 && words[2] == "to")) fail("'pitch' takes FREQ [to FREQ]");
            voice.pitchFrom = pitch(words[1]);
            // Without "to", the glide's end equals its start, so the pitch holds steady.
            voice.pitchTo = words.size() == 4 ? pitch(words[3]) : voice.pitchFrom;
        } else if (keyword == "length") {
            expectCount(words, 2, "SECONDS");
            voice.length = number(words[1], kPositiveSeconds);
        } else if (keyword == "envelope") {
            expectCount(words, 5, "ATTACK DECAY SUSTAIN RELEASE");
            voice.envelope = {number(words[1], kSeconds), number(words[2], kSeconds), number(words[3], kLevel),
                              number(words[4], kSeconds)};
        } else if (keyword == "gain") {
            expectCount(words, 2, "LEVEL");
            voice.gain = number(words[1], kLevel);
        } else if (keyword == "lowpass" || keyword == "highpass") {
            expectCount(words, 2, "HZ");
            (keyword == "lowpass" ? voice.lowpass : voice.highpass) = number(words[1], kAudible);
        } else {
            expectCount(words, 3, "RATIO INDEX");
            // The count is checked before the wave, so a bell with the wrong count gets the count
            // message first.
            if (voice.wave != Wave::Bell) fail("'fm' belongs to bell voices");
            // The ratio must be above 0, up to 16, and the index 0 to 20.
            voice.fmRatio = number(words[1], {0.0, 16.0, false});
            voice.fmIndex = number(words[2], {0.0, 20.0, true});
        }
    }

    // Checks the voice as a whole; messages point at its "voice" line.
    void finishVoice() const {
        const Voice& voice = sound_.voices.back();
        // pitch() only yields a note frequency above 0 or a number of at least 20, so a pitchFrom
        // of 0 means no pitch line was given.
        if (voice.wave != Wave::Noise && voice.pitchFrom == 0.0) failAt(voiceLine_, "the voice has no pitch");
        if (voice.wave == Wave::Noise && voice.pitchFrom != 0.0) failAt(voiceLine_, "a noise voice has no pitch");
        // With the default release of 0.01, a voice at 4.5 with a length of 0.4 ends at 4.91 and
        // passes, but a length of 0.5 ends at 5.01 and fails.
        if (voice.end() > kMaxSeconds)
            failAt(voiceLine_, "the voice ends past the " + std::to_string(static_cast<int>(kMaxSeconds)) + " s limit");
    }

    std::string name_;
    SfxSound sound_;
    std::set<std::string> set_;
    // This is the number of the line being read, which fail reports.
    int line_ = 0;
    int voiceLine_ = 0;
};

}  // namespace

double SfxSound::seconds() const {
    double longest = 0.0;
    // An empty sound gives 0.
    for (const Voice& voice : voices) longest = std::max(longest, voice.end());
    return longest;
}

SfxSound parseSfx(std::string_view text, const std::string& name) {
    Parser parser(name);
    int number = 0;
    while (!text.empty()) {
        // When there is no newline, find gives npos, and the minimum cuts the rest of the text as
        // the last line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        parser.line(wordsOf(text.substr(0, end)), ++number);
        // A final '\n' empties the text, so no extra empty line is counted.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parser.finish();
}

}  // namespace sfxsynth
