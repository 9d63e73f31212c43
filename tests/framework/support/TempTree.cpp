/*
 * Gives a test its own folder on disk and deletes it with the object. Paths passed to write() are
 * relative to that folder, while read() and isDirectory() take absolute ones.
 */
#include "framework/support/TempTree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace lmtest {

TempTree::TempTree() {
    std::string pattern = (fs::temp_directory_path() / "lmtest-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

TempTree::~TempTree() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing a filesystem error out of
    // the destructor.
    fs::remove_all(root_, ignored);
}

void TempTree::write(const std::string& relative, const std::string& bytes) const {
    fs::path file = fs::path(root_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempTree::read(const std::string& absolute) {
    std::ifstream in(absolute, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempTree::isDirectory(const std::string& absolute) {
    return fs::is_directory(absolute);
}

} // namespace lmtest
