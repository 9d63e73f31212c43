/*
 * Makes the sound files by running external programs: espeak-ng or sox writes a raw WAV into the
 * scratch folder, and encode turns it into the target's format. Each step runs only if the one
 * before succeeded, and the first failure leaves its message in error. Intermediate files are
 * removed on success and failure alike, and the target appears only through a final rename.
 */
#include "SoundMaker.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// The added slash lets a path that starts with Lang/ match, while a folder such as MyLang/ja/ does
// not. The closing slash in each entry keeps zh from matching zht.
std::string voiceForPath(const std::string& path) {
    static const std::pair<const char*, const char*> kVoices[] = {
        {"/Lang/en/", "en-us"}, {"/Lang/ja/", "ja"}, {"/Lang/zh/", "cmn"}, {"/Lang/zht/", "yue"}};
    std::string wrapped = "/" + path;
    for (const auto& [folder, voice] : kVoices)
        if (wrapped.find(folder) != std::string::npos) return voice;
    return "en-us";
}

// The process id separates processes sharing a scratch folder, and the atomic counter separates
// calls and threads within one, as in s812_0.wav followed by s812_1.wav.
std::string scratchName(const std::string& scratch, const char* suffix) {
    static std::atomic<int> counter{0};
    return scratch + "/s" + std::to_string(getpid()) + "_" + std::to_string(counter++) + suffix;
}

std::string extensionOf(const std::string& path) {
    return fs::path(path).extension().string();
}

// Converts a WAV file to the target's format: sox for .wav and .ogg, sox then lame for .mp3.
bool encode(const std::string& wav, const std::string& target, const std::string& scratch, std::string& error) {
    std::string ext = extensionOf(target);
    // The temporary file carries the target's extension because sox picks its output format from
    // it.
    std::string tmpTarget = scratchName(scratch, ext.c_str());
    std::error_code ec;
    bool ok;
    if (ext == ".mp3") {
        std::string mono = scratchName(scratch, ".wav");
        ok = runProgram({"sox", "-q", wav, "-r", "22050", "-c", "1", "-b", "16", mono, "norm", "-3"}, error) &&
             runProgram({"lame", "--quiet", "-b", "64", mono, tmpTarget}, error);
        fs::remove(mono, ec);
    } else {
        ok = runProgram({"sox", "-q", wav, "-r", "22050", "-c", "1", tmpTarget, "norm", "-3"}, error);
    }
    if (ok) {
        // Renaming means a failed encoder never leaves a partial target. It needs scratch and
        // target on the same file system; across two it fails and is reported.
        fs::rename(tmpTarget, target, ec);
        if (ec) {
            error = target + ": " + ec.message();
            ok = false;
        }
    }
    // After a successful rename nothing is left to remove, which is no error here; otherwise this
    // clears the partial output.
    fs::remove(tmpTarget, ec);
    return ok;
}

} // namespace

// No shell is involved, so spaces and quotes in arguments arrive unchanged. argv must hold at
// least the program name.
bool runProgram(const std::vector<std::string>& argv, std::string& error) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The list must end in a null pointer. The other entries borrow the strings of argv, which
    // outlive the spawn call.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = argv[0] + ": cannot start (is it installed? scripts/install-deps.sh lists it)";
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = argv[0] + ": wait failed";
            return false;
        }
    }
    // A child killed by a signal has no exit status and is reported as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = argv[0] + ": failed with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    return true;
}

bool makeVoice(const Asset& voice, const std::string& target, const std::string& scratch, std::string& error) {
    // The words go through a file so that no word can be read as an option.
    std::string words = scratchName(scratch, ".txt");
    std::string wav = scratchName(scratch, ".wav");
    {
        std::ofstream out(words, std::ios::binary);
        out << voice.words << "\n";
    }
    bool ok = runProgram({"espeak-ng", "-v", voiceForPath(voice.path), "-s", "150", "-f", words, "-w", wav}, error) &&
              encode(wav, target, scratch, error);
    std::error_code ec;
    fs::remove(words, ec);
    fs::remove(wav, ec);
    return ok;
}

bool makeTone(const Asset& tone, const std::string& target, const std::string& scratch, std::string& error) {
    std::string wav = scratchName(scratch, ".wav");
    char seconds[32], fadeOut[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", tone.millis / 1000.0);
    // The fade-out takes a quarter of the tone up to 50 ms: a 100 ms tone fades over 0.025 s, and
    // tones from 200 ms on over 0.050 s.
    std::snprintf(fadeOut, sizeof fadeOut, "%.3f", std::min(0.05, tone.millis / 4000.0));
    // The same length goes to synth and to the fade's stop time, so the fade-out ends exactly
    // where the tone does.
    bool ok = runProgram({"sox", "-q", "-n", "-r", "22050", "-c", "1", "-b", "16", wav, "synth", seconds, "sine",
                          std::to_string(tone.hertz), "fade", "q", "0.005", seconds, fadeOut},
                         error) &&
              encode(wav, target, scratch, error);
    std::error_code ec;
    fs::remove(wav, ec);
    return ok;
}

} // namespace assetgen
