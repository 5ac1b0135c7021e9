#pragma once
// Encodes finished samples as an Ogg Vorbis stream (variable bit rate).

#include <string>

#include "KLevels.h"

namespace sfxsynth {

// `quality` runs from -0.1 (smallest) to 1.0 (best). Throws std::runtime_error
// when the encoder refuses the layout.
std::string encodeOgg(const Audio& audio, float quality);

}  // namespace sfxsynth
