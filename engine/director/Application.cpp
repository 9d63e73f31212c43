/*
 * Tracks the newest application object, launches it, and maps language types to two-letter codes
 * and back through one table. A language query prefers the code set by the platform, falls back to
 * the environment, and ends at English when the table has no match.
 */
#include "engine/director/Application.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
Application* current = nullptr;

std::mutex languageMutex;
std::string platformLanguageCode;

const struct {
    LanguageType type;
    const char* code;
} languages[] = {
    {LanguageType::English, "en"},   {LanguageType::Chinese, "zh"}, {LanguageType::French, "fr"},
    {LanguageType::Italian, "it"},   {LanguageType::German, "de"},  {LanguageType::Spanish, "es"},
    {LanguageType::Russian, "ru"},   {LanguageType::Korean, "ko"},  {LanguageType::Japanese, "ja"},
    {LanguageType::Hungarian, "hu"},
};

std::string environmentLanguageCode() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset and the next is tried. "zh_CN.UTF-8" gives "zh"; "C"
        // stays "C", which matches no entry.
        if (value && *value) return std::string(value).substr(0, 2);
    }
    return "";
}
} // namespace

Application::Application() {
    current = this;
}

Application::~Application() {
    // A newer application may have taken over, and destroying an older one must leave it current.
    if (current == this) current = nullptr;
}

Application* Application::getInstance() {
    return current;
}

LanguageType Application::getCurrentLanguage() {
    std::string code;
    {
        // Copied under the lock, so a change from another thread cannot touch the text during the
        // lookup.
        std::lock_guard<std::mutex> lock(languageMutex);
        code = platformLanguageCode;
    }
    if (code.empty()) code = environmentLanguageCode();
    for (const auto& language : languages)
        if (code == language.code) return language.type;
    return LanguageType::English;
}

void Application::setPlatformLanguageCode(const std::string& code) {
    std::lock_guard<std::mutex> lock(languageMutex);
    platformLanguageCode = code;
}

const char* Application::languageCode(LanguageType language) {
    for (const auto& entry : languages)
        if (entry.type == language) return entry.code;
    return "en";
}

int Application::run() {
    if (applicationDidFinishLaunching()) return 0;
    log("APPLICATION: launching failed");
    return 1;
}

} // namespace engine
