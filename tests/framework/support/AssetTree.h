#pragma once

// A throw-away asset root for framework tests.
//
//   lmtest::AssetTree tree;                       // fresh folder under the system temp dir, removed at the end
//   tree.write("config-android/config.xml", xml); // any file, parents created
//   tree.install({"config-android/"});            // FileUtils: resource root = tree, these search paths,
//                                                 // no language folders
//
// install() resets engine::FileUtils first; the destructor resets it again, so tests do not leak lookup settings.

#include <string>
#include <vector>

namespace lmtest {

class AssetTree {
public:
    AssetTree();
    ~AssetTree();
    AssetTree(const AssetTree&) = delete;
    AssetTree& operator=(const AssetTree&) = delete;

    /// Absolute folder, ending in '/'.
    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + relative; }
    void write(const std::string& relative, const std::string& content) const;
    void remove(const std::string& relative) const;
    void install(const std::vector<std::string>& searchPaths) const;

private:
    std::string root_;
};

} // namespace lmtest
