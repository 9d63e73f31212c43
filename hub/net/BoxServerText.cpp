/*
 * Narrows text to a small set of characters, resolves file names against their folder and encodes
 * values for a query. The functions build on each other: isSafeRelativeName extends the character
 * set of isPlainCode by the slash, and pathInside applies it before touching the file system.
 */
#include "hub/net/BoxServerText.h"

#include "framework/Util/LMFileUtil.h"

#include <algorithm>
#include <filesystem>

namespace {

// The ranges are spelled out so that the result does not depend on the locale or on the sign of
// char.
bool isCodeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

} // namespace

bool BoxServerText::isPlainCode(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isCodeChar(c)) return false;
    return true;
}

bool BoxServerText::isSafeRelativeName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (!isCodeChar(c) && c != '/') return false;
    return true;
}

std::string BoxServerText::pathInside(const std::string& folder, const std::string& name) {
    if (folder.empty() || !isSafeRelativeName(name)) return "";
    std::error_code error;
    std::filesystem::path root = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
    if (error) return "";
    std::filesystem::path full =
        std::filesystem::weakly_canonical(std::filesystem::absolute(folder + "/" + name, error), error);
    if (error) return "";
    // A trailing slash can leave an empty last component, which would match nothing in the full
    // path.
    if (root.filename().empty()) root = root.parent_path();
    // Inside means: the folder's every component, then at least one more.
    auto [rootIt, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    // Whole components are compared, not text: for the folder /sd/en, /sd/en/car.png is inside,
    // but /sd/en2/car.png is not.
    if (rootIt != root.end() || fullIt == full.end()) return "";
    std::string joined = folder;
    if (joined.back() != '/') joined += '/';
    return lorimat::LMFileUtil::pathFilter(joined + name);
}

std::string BoxServerText::urlEncode(const std::string& value) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, so that bytes above 127 give valid indexes into the digits: the UTF-8
    // bytes C3 A9 become "%C3%A9".
    for (unsigned char c : value) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
