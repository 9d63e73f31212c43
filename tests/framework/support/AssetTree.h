#pragma once

// A throw-away asset root for framework tests.
//
//   lmtest::AssetTree tree;                       // fresh folder under the system temp dir, removed at the end
//   tree.write("config-android/config.xml", xml); // any file, parents created
//   tree.install({"config-android/"});            // FileUtils: resource root = tree, these search paths,
//                                                 // no language folders
//   tree.writeImage("res/a.png", 32, 16);         // a PNG of one colour
//   tree.writeZip("a.zip", {{"x.png", bytes}});      // minizip archive
//   tree.writeSheet("res/s.plist", {{"f1.png", 10, 20}, {"f2.png", 8, 8}}); // plist sheet + "res/s.png"
//
// install() resets engine::FileUtils first; the destructor resets it again, so tests do not leak lookup settings.

#include <string>
#include <utility>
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
    void writeImage(const std::string& relative, int width, int height) const;
    struct Frame {
        std::string name;
        int width, height;
    };
    /// A zip archive of (entry name, bytes); answers its absolute path.
    std::string writeZip(const std::string& relative,
                         const std::vector<std::pair<std::string, std::string>>& entries) const;
    std::string read(const std::string& relative) const;
    /// The frames side by side in a texture named as the plist with ".png".
    void writeSheet(const std::string& plist, const std::vector<Frame>& frames) const;
    void install(const std::vector<std::string>& searchPaths) const;

private:
    std::string root_;
};

} // namespace lmtest
