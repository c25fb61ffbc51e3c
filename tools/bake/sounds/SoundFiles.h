#pragma once

#include <string>

#include "bake/sounds/Orchestra.h"

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Recording& recording);
/// The bytes of an Ogg Vorbis file.
std::string EncodeOgg(const Recording& recording);
