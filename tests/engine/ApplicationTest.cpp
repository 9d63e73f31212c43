/*
 * Runs pairs of platform code and LANGUAGE value through getCurrentLanguage() and compares the
 * language chosen. Both inputs outlive the test, so the end clears the platform code and puts the
 * variable back as it was.
 */
#include "engine/director/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Application;
using engine::LanguageType;

// The platform glue's code wins over the environment; a language outside the list is English.
TEST(Application, CurrentLanguageFromPlatformCodeOrEnvironment) {
    // The "de_DE.UTF-8" row shows that region and encoding after the language part do not prevent
    // a match.
    struct Case {
        const char* platformCode;
        const char* environment; // LANGUAGE
        LanguageType expected;
    } cases[] = {
        {"zh", "fr_FR", LanguageType::Chinese},    {"ja", "", LanguageType::Japanese},
        {"hu", "", LanguageType::Hungarian},       {"pt", "", LanguageType::English},
        {"", "de_DE.UTF-8", LanguageType::German}, {"", "ko", LanguageType::Korean},
        {"", "sv_SE", LanguageType::English},
    };
    const char* saved = std::getenv("LANGUAGE");
    // Copied because the setenv calls below may invalidate the pointer getenv returned.
    std::string savedValue = saved ? saved : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platformCode) + "/" + c.environment);
        setenv("LANGUAGE", c.environment, 1);
        Application::setPlatformLanguageCode(c.platformCode);
        EXPECT_EQ(Application::getCurrentLanguage(), c.expected);
    }
    Application::setPlatformLanguageCode("");
    if (saved)
        setenv("LANGUAGE", savedValue.c_str(), 1);
    else
        unsetenv("LANGUAGE");
    EXPECT_STREQ(Application::languageCode(LanguageType::Japanese), "ja");
}

} // namespace
