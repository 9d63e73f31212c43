#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace lorimat {

using LMJsonNode = nlohmann::json;
struct LMJsonDeleter {
    void operator()(LMJsonNode* node) const;
};
/// A parsed tree; its owner frees it.
using LMJsonTree = std::unique_ptr<LMJsonNode, LMJsonDeleter>;

/// Reading the server's JSON replies. Members are matched only when they hold strings, also for integers.
/// No state; any thread.
class LMJsonUtil {
public:
    /// Deeper nesting of arrays and objects is refused.
    static constexpr int kMaxDepth = 256;

    /// The tree of a JSON text, or null when the text is not JSON (logged). The whole text must be the value:
    /// a zero byte or anything after it makes it not JSON. Valid UTF-8 is kept as it is; a byte that is not
    /// part of a valid sequence reads as the Latin-1 character of its value. Of members sharing a name, the
    /// first that holds a string is kept.
    static LMJsonTree parseJSON(const std::string& text);
    /// The objects among the elements (or member values) of node, in order; borrowed from node's tree.
    static std::vector<const LMJsonNode*> parseJSONArray(const LMJsonNode* node);
    /// The UTF-8 text of node's first string member named key; "" when node is not an object or has none.
    static std::string getString(const LMJsonNode* node, const std::string& key);
    /// The integer read from the text of node's string member named key ("12" gives 12, "7.9" gives 7,
    /// text without a number 0); -1 when there is no such member or its number is out of int's range.
    static int getInt(const LMJsonNode* node, const std::string& key);
};

} // namespace lorimat
