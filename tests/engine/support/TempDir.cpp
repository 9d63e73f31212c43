/*
 * Gives a test its own folder, made on construction and deleted with its contents on destruction,
 * and fills it with raw content or flat-colour images. Both writers go through ensureFolders, so a
 * relative path may name folders that do not exist yet.
 */
#include "engine/support/TempDir.h"

#include "engine/platform/FileUtils.h"
#include "engine/textures/Image.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace engine_test {

namespace {
// nftw calls this with the contents before their folder (FTW_DEPTH), because remove() deletes only
// empty folders.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    return ::remove(path);
}

std::string ensureFolders(const std::string& root, const std::string& relative) {
    std::string full = root + relative;
    // TempDir passes a root ending in '/', so a slash is found even for a bare "a.png".
    size_t slash = full.find_last_of('/');
    engine::FileUtils::createDirectory(full.substr(0, slash));
    return full;
}
} // namespace

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/lm_test_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp rewrites the X's in place and needs a writable, null-terminated buffer.
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    path_ = std::string(buffer.data()) + "/";
}

TempDir::~TempDir() {
    ::nftw(path_.c_str(), &removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string TempDir::write(const std::string& relative, const std::string& content) const {
    std::string full = ensureFolders(path_, relative);
    std::ofstream out(full, std::ios::binary);
    out << content;
    return full;
}

std::string TempDir::writePng(const std::string& relative, int width, int height, unsigned rgba) const {
    std::string full = ensureFolders(path_, relative);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // The top byte is red: 0x336699ff gives 33, 66, 99, ff.
        pixels[i] = (rgba >> 24) & 0xff;
        pixels[i + 1] = (rgba >> 16) & 0xff;
        pixels[i + 2] = (rgba >> 8) & 0xff;
        pixels[i + 3] = rgba & 0xff;
    }
    engine::Image image;
    image.initWithRawData(pixels.data(), width, height, false);
    if (!image.saveToFile(full)) throw std::runtime_error("cannot write " + full);
    return full;
}

// A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace engine_test
