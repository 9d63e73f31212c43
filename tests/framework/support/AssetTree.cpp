#include "framework/support/AssetTree.h"

#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace lmtest {

AssetTree::AssetTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lmassets-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern + "/";
}

AssetTree::~AssetTree() {
    engine::FileUtils::getInstance()->reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void AssetTree::write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = root_ + relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
}

void AssetTree::remove(const std::string& relative) const {
    std::filesystem::remove(root_ + relative);
}

void AssetTree::install(const std::vector<std::string>& searchPaths) const {
    auto* files = engine::FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(root_);
    files->setSearchPaths(searchPaths);
}

} // namespace lmtest
