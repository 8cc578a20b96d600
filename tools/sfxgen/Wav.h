#pragma once
#include <filesystem>

#include "Synth.h"

namespace sfx {

// 16-bit PCM WAV; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Track& track);

}  // namespace sfx
