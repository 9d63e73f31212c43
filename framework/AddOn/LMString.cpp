#include "framework/AddOn/LMString.h"

#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMStringUtil.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace lorimat {

namespace {

constexpr size_t kFormatBufferSize = 100 * 1024;

bool formatInto(std::string& out, const char* format, va_list args) {
    if (!format) return false;
    std::unique_ptr<char, void (*)(void*)> buffer(static_cast<char*>(std::malloc(kFormatBufferSize)), &std::free);
    if (!buffer) return false;
    int written = std::vsnprintf(buffer.get(), kFormatBufferSize, format, args);
    if (written < 0) return false;
    out.assign(buffer.get());
    return true;
}

// Absolute paths on disk, others among the resources.
bool existsAt(const std::string& path) {
    if (!path.empty() && path[0] == '/') return lorimat::LMFileUtil::isExist(path);
    return lorimat::LMFileUtil::isExistInRes(path);
}

LMString* autoreleased(LMString* string) {
    string->autorelease();
    return string;
}

} // namespace

LMString::LMString(const char* text) : text_(text ? text : "") {}

LMString::LMString(const std::string& text) : text_(text) {}

LMString::LMString(const LMString& other) : engine::Ref(), text_(other.text_) {}

LMString& LMString::operator=(const LMString& other) {
    text_ = other.text_;
    return *this;
}

LMString* LMString::create() {
    return autoreleased(new LMString());
}

LMString* LMString::create(const char* text) {
    return autoreleased(new LMString(text));
}

LMString* LMString::create(const std::string& text) {
    return autoreleased(new LMString(text));
}

LMString* LMString::create(const LMString* other) {
    return autoreleased(other ? new LMString(*other) : new LMString());
}

LMString* LMString::createWithData(const unsigned char* data, int length) {
    if (!data || length <= 0) return create();
    return create(std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length)));
}

LMString* LMString::createWithFormat(const char* format, ...) {
    auto* string = new LMString();
    va_list args;
    va_start(args, format);
    formatInto(string->text_, format, args);
    va_end(args);
    return autoreleased(string);
}

LMString* LMString::createWithContentsOfFile(const std::string& path) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(engine::FileUtils::getInstance()->getFileData(path, "rb", &size));
    // The engine's lookup logs the file it cannot read.
    if (!data) return nullptr;
    return create(std::string(reinterpret_cast<const char*>(data.get()), size));
}

LMString* LMString::createWithPath(const std::string& path) {
    LMString* string = create(path);
    string->pathNormalize();
    return string;
}

LMString* LMString::createWithPathComponents(const engine::Array* components) {
    LMString* string = create();
    string->initWithPathComponets(components);
    return string;
}

void LMString::initWithPathComponets(const engine::Array* components) {
    text_.clear();
    if (!components) return;
    for (engine::Ref* object : *components)
        if (const auto* piece = dynamic_cast<const LMString*>(object)) text_ += "/" + piece->text_;
}

bool LMString::initWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    bool ok = formatInto(text_, format, args);
    va_end(args);
    return ok;
}

int LMString::intValue() const {
    return LMStringUtil::parseInt(text_);
}

unsigned int LMString::uintValue() const {
    return LMStringUtil::parseUnsignedInt(text_);
}

long LMString::longValue() const {
    return LMStringUtil::parseLong(text_);
}

float LMString::floatValue() const {
    return LMStringUtil::parseFloat(text_);
}

double LMString::doubleValue() const {
    return LMStringUtil::parseDouble(text_);
}

bool LMString::boolValue() const {
    return !(text_.empty() || text_ == "0" || text_ == "false");
}

int LMString::compare(const char* text) const {
    return std::strcmp(text_.c_str(), text ? text : "");
}

bool LMString::isEqual(const engine::Ref* object) const {
    const auto* other = dynamic_cast<const LMString*>(object);
    return other && other->text_ == text_;
}

LMRange LMString::rangeOfString(const std::string& text, LMRange range) const {
    if (!range.isValid()) return LMRange(-1, -1);
    long long last = range.length == 0 ? static_cast<long long>(text_.size())
                                       : static_cast<long long>(range.location) + range.length;
    size_t found = text_.find(text, static_cast<size_t>(range.location));
    if (found == std::string::npos || static_cast<long long>(found) > last) return LMRange(-1, 0);
    return LMRange(static_cast<int>(found), static_cast<int>(text.size()));
}

int LMString::indexOfString(const std::string& text) const {
    size_t found = text_.find(text);
    return found == std::string::npos ? npos() : static_cast<int>(found);
}

int LMString::lastIndexOfString(const std::string& text) const {
    size_t found = text_.rfind(text);
    return found == std::string::npos ? npos() : static_cast<int>(found);
}

bool LMString::has(const std::string& text) const {
    return rangeOfString(text, LMRange(0, 0)).location >= 0;
}

bool LMString::startWith(const std::string& text) const {
    return LMStringUtil::startWith(text_, text);
}

bool LMString::endWith(const std::string& text) const {
    return text_.size() >= text.size() && text_.compare(text_.size() - text.size(), text.size(), text) == 0;
}

char LMString::characterAtIndex(int index) const {
    if (index < 0 || index >= length()) return 0;
    return text_[static_cast<size_t>(index)];
}

void LMString::substringFromIndex(int index) {
    if (index < 0 || index > length()) {
        text_.clear();
        return;
    }
    text_.erase(0, static_cast<size_t>(index));
}

void LMString::substringToIndex(int index) {
    if (index < 0 || index > length()) {
        text_.clear();
        return;
    }
    text_.resize(static_cast<size_t>(index));
}

void LMString::substringWithRange(LMRange range) {
    if (!range.isValid() || range.location > length()) {
        text_.clear();
        return;
    }
    text_ = text_.substr(static_cast<size_t>(range.location), static_cast<size_t>(range.length));
}

LMString* LMString::stringBySubstringFromIndex(int index) const {
    LMString* copy = create(this);
    copy->substringFromIndex(index);
    return copy;
}

LMString* LMString::stringBySubstringToIndex(int index) const {
    LMString* copy = create(this);
    copy->substringToIndex(index);
    return copy;
}

LMString* LMString::stringBySubstringWithRange(LMRange range) const {
    LMString* copy = create(this);
    copy->substringWithRange(range);
    return copy;
}

void LMString::append(const std::string& other) {
    text_ += other;
}

void LMString::append(const LMString* other) {
    if (other) text_ += other->text_;
}

LMString* LMString::stringByAppend(const std::string& other) const {
    LMString* copy = create(this);
    copy->append(other);
    return copy;
}

LMString* LMString::stringByAppend(const LMString* other) const {
    LMString* copy = create(this);
    copy->append(other);
    return copy;
}

void LMString::replace(const std::string& from, const std::string& to, LMRange range) {
    if (!range.isValid() || range.location > length()) return;
    size_t begin = static_cast<size_t>(range.location);
    size_t count = range.length == 0 ? std::string::npos : static_cast<size_t>(range.length);
    std::string inside = text_.substr(begin, count);
    size_t end = begin + inside.size();
    text_ = text_.substr(0, begin) + LMStringUtil::replace(inside, from, to) + text_.substr(end);
}

LMString* LMString::stringByReplace(const std::string& from, const std::string& to, LMRange range) const {
    LMString* copy = create(this);
    copy->replace(from, to, range);
    return copy;
}

void LMString::upperCase() {
    for (char& ch : text_)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}

void LMString::lowerCase() {
    for (char& ch : text_)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

LMString* LMString::stringByUpperCase() const {
    LMString* copy = create(this);
    copy->upperCase();
    return copy;
}

LMString* LMString::stringByLowerCase() const {
    LMString* copy = create(this);
    copy->lowerCase();
    return copy;
}

engine::Array* LMString::separatorByString(const std::string& separator) const {
    engine::Array* pieces = engine::Array::create();
    if (separator.empty()) {
        if (!text_.empty()) pieces->addObject(create(text_));
        return pieces;
    }
    size_t start = 0;
    while (start <= text_.size()) {
        size_t found = text_.find(separator, start);
        if (found == std::string::npos) found = text_.size();
        if (found > start) pieces->addObject(create(text_.substr(start, found - start)));
        start = found + separator.size();
    }
    return pieces;
}

engine::Array* LMString::pathComponents() const {
    return separatorByString("/");
}

void LMString::pathNormalize() {
    std::string normalized;
    for (const auto& piece : LMStringUtil::split(LMStringUtil::replace(text_, "\\", "/"), "/"))
        normalized += "/" + piece;
    text_ = normalized;
}

bool LMString::fileByExist() const {
    return existsAt(text_);
}

bool LMString::fileByCreate() const {
    return LMFileUtil::createFile(text_);
}

void LMString::dirByCreate() const {
    LMFileUtil::mkdir(text_);
}

void LMString::writeToFile(const std::string& path, const char* mode) const {
    if (!existsAt(path)) LMFileUtil::createFile(path);
    LMFileUtil::writeContentToFile(text_, path, mode);
}

} // namespace lorimat
