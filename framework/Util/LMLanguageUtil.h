#pragma once

#include <string>

namespace lorimat {

/// Tests of the current language (LMLocalize::Lang).
class LMLanguageUtil {
public:
    static bool isJanpnese();
    /// Simplified or traditional Chinese.
    static bool isChinese();
    /// Every language that is neither Japanese nor Chinese.
    static bool isEnglish();
    static std::string getLanguage();
};

} // namespace lorimat
