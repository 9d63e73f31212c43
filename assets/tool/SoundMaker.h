#pragma once

#include "Manifest.h"

#include <string>
#include <vector>

namespace assetgen {

/// Speaks the words with espeak-ng into `target` (.ogg and .wav through sox, .mp3 through sox and lame).
/// The voice follows a "Lang/<code>/" folder in the path (en, ja, zh, zht), English otherwise.
/// `scratch` is a folder for intermediate files. False with a message on failure.
bool makeVoice(const Asset& voice, const std::string& target, const std::string& scratch, std::string& error);

/// A sine tone with short fades, mono 22050 Hz.
bool makeTone(const Asset& tone, const std::string& target, const std::string& scratch, std::string& error);

/// Runs a program found on PATH with the arguments, standard output discarded. True on exit status 0.
bool runProgram(const std::vector<std::string>& argv, std::string& error);

} // namespace assetgen
