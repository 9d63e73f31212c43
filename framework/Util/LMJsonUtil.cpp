#include "framework/Util/LMJsonUtil.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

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

LMJsonTree LMJsonUtil::parseJSON(const std::string& text) {
    if (nestingDepth(text) > kMaxDepth) {
        engine::log("JSON: nesting deeper than %d", kMaxDepth);
        return nullptr;
    }
    try {
        LMJsonTree tree(new LMJsonNode(LMJsonNode::parse(text, nullptr, false)));
        if (tree->is_discarded()) {
            engine::log("JSON: not a JSON text (%zu bytes)", text.size());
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
