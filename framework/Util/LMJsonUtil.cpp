#include "framework/Util/LMJsonUtil.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

namespace lorimat {

namespace {

// Deepest nesting of arrays and objects outside strings.
int nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Length of the valid UTF-8 sequence at text[at], or 0 when the byte there does not begin one.
size_t sequenceLength(const std::string& text, size_t at) {
    auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    if (in(lead, 0xC2, 0xDF)) return in(byte(at + 1), 0x80, 0xBF) ? 2 : 0;
    if (in(lead, 0xE0, 0xEF)) {
        unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return in(byte(at + 1), low, high) && in(byte(at + 2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(lead, 0xF0, 0xF4)) {
        unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return in(byte(at + 1), low, high) && in(byte(at + 2), 0x80, 0xBF) && in(byte(at + 3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Valid UTF-8 as it is; every byte that is not part of a valid sequence widened on its own, as a Latin-1
// character (0xE9 becomes C3 A9), so a reply with a stray byte is still read and stays valid UTF-8.
std::string widenIllFormed(const std::string& text) {
    std::string out;
    size_t copied = 0;
    for (size_t at = 0; at < text.size();) {
        size_t length = sequenceLength(text, at);
        if (length) {
            at += length;
            continue;
        }
        if (out.empty()) out.reserve(text.size() + 16);
        out.append(text, copied, at - copied);
        unsigned char byte = static_cast<unsigned char>(text[at]);
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
        copied = ++at;
    }
    if (copied == 0) return text;
    out.append(text, copied, std::string::npos);
    return out;
}

// Keeps the first string member of a name: a later member of the same name is skipped once an earlier one
// holds a string (a later one replaces a non-string one).
class FirstStringMember {
public:
    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, LMJsonNode& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            frames_.push_back({event == Event::object_start, {}, {}, false});
            return true;
        case Event::object_end:
        case Event::array_end:
            if (!frames_.empty()) frames_.pop_back();
            return true;
        case Event::key: {
            if (frames_.empty()) return true;
            Frame& frame = frames_.back();
            frame.key = parsed.get<std::string>();
            frame.skipped = frame.stringKeys.count(frame.key) != 0;
            return !frame.skipped;
        }
        case Event::value:
            if (!frames_.empty() && frames_.back().object && !frames_.back().skipped && parsed.is_string())
                frames_.back().stringKeys.insert(frames_.back().key);
            return true;
        }
        return true;
    }

private:
    struct Frame {
        bool object;
        std::string key;
        std::set<std::string> stringKeys;
        bool skipped;
    };
    std::vector<Frame> frames_;
};

const std::string* stringMember(const LMJsonNode* node, const std::string& key) {
    if (!node || !node->is_object()) return nullptr;
    auto member = node->find(key);
    if (member == node->end() || !member->is_string()) return nullptr;
    return member->get_ptr<const std::string*>();
}

} // namespace

void LMJsonDeleter::operator()(LMJsonNode* node) const {
    delete node;
}

LMJsonTree LMJsonUtil::parseJSON(const std::string& raw) {
    // The whole text is the value: the parser would take a zero byte for the end of the input.
    if (raw.find('\0') != std::string::npos) {
        engine::log("JSON: not a JSON text (%zu bytes)", raw.size());
        return nullptr;
    }
    const std::string text = widenIllFormed(raw);
    if (nestingDepth(text) > kMaxDepth) {
        engine::log("JSON: nesting deeper than %d", kMaxDepth);
        return nullptr;
    }
    try {
        auto state = std::make_shared<FirstStringMember>();
        auto callback = [state](int depth, nlohmann::json::parse_event_t event, LMJsonNode& parsed) {
            return (*state)(depth, event, parsed);
        };
        LMJsonTree tree(new LMJsonNode(LMJsonNode::parse(text.begin(), text.end(), callback, false)));
        if (tree->is_discarded()) {
            engine::log("JSON: not a JSON text (%zu bytes)", raw.size());
            return nullptr;
        }
        return tree;
    } catch (const std::exception& error) {
        engine::log("JSON: parse failed: %s", error.what());
        return nullptr;
    }
}

std::vector<const LMJsonNode*> LMJsonUtil::parseJSONArray(const LMJsonNode* node) {
    std::vector<const LMJsonNode*> objects;
    if (!node || !node->is_structured()) return objects;
    for (const LMJsonNode& child : *node) {
        if (child.is_object()) objects.push_back(&child);
    }
    return objects;
}

std::string LMJsonUtil::getString(const LMJsonNode* node, const std::string& key) {
    const std::string* value = stringMember(node, key);
    return value ? *value : "";
}

int LMJsonUtil::getInt(const LMJsonNode* node, const std::string& key) {
    const std::string* value = stringMember(node, key);
    if (!value) return -1;
    const char* begin = value->data();
    const char* end = begin + value->size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    if (begin < end && *begin == '+') ++begin;
    double number = 0;
    auto [stop, error] = std::from_chars(begin, end, number);
    if (stop == begin) return 0;
    if (error != std::errc() || !std::isfinite(number) || number <= -2147483649.0 || number >= 2147483648.0) {
        return -1;
    }
    return static_cast<int>(number);
}

} // namespace lorimat
