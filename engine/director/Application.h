#pragma once

#include <string>

namespace engine {

/// The languages the platform reports; any other is reported as English.
enum class LanguageType { English, Chinese, French, Italian, German, Spanish, Russian, Korean, Japanese, Hungarian };

/// Base of the app delegate: the platform creates it once and calls run(), then reports background and
/// foreground. The newest Application is the current one.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The current application, null when none exists.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// The platform's language. Without a code set by the platform glue, the locale of the environment
    /// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static LanguageType getCurrentLanguage();
    /// Set by the platform glue: an ISO 639-1 code such as "zh"; empty goes back to the environment.
    static void setPlatformLanguageCode(const std::string& code);
    /// The ISO 639-1 code of a language type ("en", "zh", ...).
    static const char* languageCode(LanguageType language);

    /// Launches the app: applicationDidFinishLaunching. Answers 0, or 1 when launching failed.
    int run();
};

} // namespace engine
