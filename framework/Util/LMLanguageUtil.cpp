#include "framework/Util/LMLanguageUtil.h"

#include "framework/resource/LMLocalize.h"

namespace lorimat {

bool LMLanguageUtil::isJanpnese() {
    return LMLocalize::Lang == LMLocalize::LANG_JA;
}

bool LMLanguageUtil::isChinese() {
    return LMLocalize::Lang == LMLocalize::LANG_ZH || LMLocalize::Lang == LMLocalize::LANG_ZHT;
}

bool LMLanguageUtil::isEnglish() {
    return !isJanpnese() && !isChinese();
}

std::string LMLanguageUtil::getLanguage() {
    return LMLocalize::Lang;
}

} // namespace lorimat
