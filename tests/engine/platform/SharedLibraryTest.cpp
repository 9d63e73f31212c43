/*
 * Opens zlib at run time through SharedLibrary, calls a function resolved by name, and checks that
 * a missing function and a missing library are logged and reported to the caller.
 */
#include "engine/platform/SharedLibrary.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

using engine::SharedLibrary;

TEST(SharedLibrary, ResolvesFunctionsAndLogsWhatIsMissing) {
    engine::LogCapture log;
    std::unique_ptr<SharedLibrary> zlib = SharedLibrary::open("libz.so.1");
    ASSERT_NE(zlib, nullptr);
    decltype(&zlibVersion) version = nullptr;
    ASSERT_TRUE(zlib->resolve(version, "zlibVersion"));
    EXPECT_STREQ(version(), zlibVersion()) << "a second copy of the library was loaded";

    // version still holds the working pointer here, so the next check shows that a failed resolve
    // clears it.
    EXPECT_FALSE(zlib->resolve(version, "noSuchFunction"));
    EXPECT_EQ(version, nullptr);
    EXPECT_TRUE(log.contains("LIBRARY: [libz.so.1] has no noSuchFunction"));

    EXPECT_EQ(SharedLibrary::open("libno-such-library.so.7"), nullptr);
    EXPECT_TRUE(log.mentions("LIBRARY: [libno-such-library.so.7] cannot be loaded: "));
}

} // namespace
