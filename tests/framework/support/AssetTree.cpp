/*
 * Builds a temporary folder of images, sprite sheets, archives and text files, and points the
 * engine's FileUtils at it. Every path passed in is joined to the folder's root, and the writers
 * create missing parent folders. A test writes files and calls install() so the engine can look
 * them up; files may also be added or changed afterwards. The folder lives exactly as long as the
 * object.
 */
#include "framework/support/AssetTree.h"

#include "engine/platform/FileUtils.h"
#include "engine/textures/Image.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <minizip/zip.h>
#include <stdexcept>

namespace lmtest {

AssetTree::AssetTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lmassets-XXXXXX").string();
    // mkdtemp() replaces the X characters in place, so afterwards the string holds the name of the
    // folder it created.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    // The other methods append relative paths directly, so the root has to end in a slash.
    root_ = pattern + "/";
}

AssetTree::~AssetTree() {
    engine::FileUtils::getInstance()->reset();
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(root_, ignored);
}

void AssetTree::write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = root_ + relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps image bytes unchanged. Opening also empties an existing file, so a second
    // write replaces the first.
    std::ofstream out(file, std::ios::binary);
    out << content;
}

void AssetTree::remove(const std::string& relative) const {
    std::filesystem::remove(root_ + relative);
}

void AssetTree::writeImage(const std::string& relative, int width, int height) const {
    std::filesystem::create_directories(std::filesystem::path(root_ + relative).parent_path());
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
    auto* image = new engine::Image;
    image->initWithRawData(pixels.data(), width, height, true);
    image->saveToFile(root_ + relative);
    image->release();
}

void AssetTree::writeSheet(const std::string& plist, const std::vector<Frame>& frames) const {
    // Cuts the six characters of ".plist", so the name must end in it: "res/s/sheet.plist" gives
    // "res/s/sheet.png".
    std::string texture = plist.substr(0, plist.size() - 6) + ".png";
    // The width doubles as the x of the next frame. Frames of 10x10 and 20x10 land at x 0 and 10
    // in a 30x10 texture; an empty list still gives a 1x1 image.
    int width = 0, height = 1;
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const Frame& frame : frames) {
        text += "<key>" + frame.name + "</key><dict><key>frame</key><string>{{" + std::to_string(width) + ",0},{" +
                std::to_string(frame.width) + "," + std::to_string(frame.height) +
                "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                "<key>sourceSize</key><string>{" +
                std::to_string(frame.width) + "," + std::to_string(frame.height) + "}</string></dict>";
        width += frame.width;
        height = std::max(height, frame.height);
    }
    // Only the file name goes into the plist, since the texture lies in the same folder.
    std::string textureName = std::filesystem::path(texture).filename().string();
    text += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
            textureName + "</string></dict></dict></plist>\n";
    write(plist, text);
    writeImage(texture, std::max(width, 1), height);
}

std::string AssetTree::writeZip(const std::string& relative,
                                const std::vector<std::pair<std::string, std::string>>& entries) const {
    std::string file = path(relative);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    zipFile zip = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [entry, content] : entries) {
        zipOpenNewFileInZip(zip, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return file;
}

std::string AssetTree::read(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void AssetTree::install(const std::vector<std::string>& searchPaths) const {
    auto* files = engine::FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(root_);
    files->setSearchPaths(searchPaths);
}

} // namespace lmtest
