#pragma once

#include <string>

namespace lmtest {

/// A fresh folder under the system's temporary folder, removed with its contents on destruction.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    /// Absolute path of the folder, without a trailing "/".
    const std::string& root() const { return root_; }
    /// root() + "/" + relative.
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

    /// Writes the bytes to root()/relative, creating its folders.
    void write(const std::string& relative, const std::string& bytes) const;
    /// Whole content of a file, or "<missing>".
    static std::string read(const std::string& absolute);
    static bool isDirectory(const std::string& absolute);

private:
    std::string root_;
};

} // namespace lmtest
