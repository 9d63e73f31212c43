#pragma once

#include <string>

namespace engine_test {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Absolute path, ending in '/'.
    const std::string& path() const { return path_; }
    /// Writes the file (creating its folders) and answers its absolute path.
    std::string write(const std::string& relative, const std::string& content) const;
    /// Writes a w x h PNG filled with one colour (RGBA, straight alpha) and answers its absolute path.
    std::string writePng(const std::string& relative, int width, int height, unsigned rgba = 0xff0000ff) const;

private:
    std::string path_;
};

std::string readFile(const std::string& path);

} // namespace engine_test
