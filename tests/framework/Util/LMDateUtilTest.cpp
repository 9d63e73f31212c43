/*
 * Checks date formatting, the second and millisecond clocks, and the current date kept for each
 * thread. Formatting works on a fixed date from makeDate(), while the clock tests compare readings
 * taken close together.
 */
#include "framework/Util/LMDateUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

using lorimat::LMDateUtil;

namespace {

// struct tm counts years from 1900 and months from 0, so February 2013 is stored as 113 and 1. The
// weekday and day of the year stay 0.
struct tm makeDate(int year, int month, int day, int hour, int minute, int second) {
    struct tm date;
    std::memset(&date, 0, sizeof date);
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = minute;
    date.tm_sec = second;
    return date;
}

TEST(LMDateUtilTest, FormatTime) {
    struct tm date = makeDate(2013, 2, 7, 9, 5, 30);
    struct Case {
        std::string format;
        std::string result;
    } cases[] = {
        {"%Y-%m-%d", "2013-02-07"},
        {"%H:%M:%S", "09:05:30"},
        {"%Y%m%d%H%M%S", "20130207090530"},
        {"", ""},
        {std::string(63, 'x'), std::string(63, 'x')}, // exactly fits
        {std::string(64, 'x'), ""},                   // does not fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(LMDateUtil::formatTime(c.format, &date), c.result) << c.format;
    // A null date gives an empty string.
    EXPECT_EQ(LMDateUtil::formatTime("%Y", nullptr), "");
}

TEST(LMDateUtilTest, ClocksAgree) {
    int before = LMDateUtil::getCurrentTime();
    // Read between two readings in seconds, so the check holds even if the second changes midway.
    int64_t millis = LMDateUtil::timeByMillisecond();
    int after = LMDateUtil::getCurrentTime();
    EXPECT_GE(millis / 1000, before);
    EXPECT_LE(millis / 1000, after);
    EXPECT_GE(LMDateUtil::timeByMillisecond(), millis);
}

TEST(LMDateUtilTest, CurrentDateIsLocalTimeOfNow) {
    time_t now = std::time(nullptr);
    struct tm expected;
    localtime_r(&now, &expected);
    struct tm* date = LMDateUtil::getCurrentDate();
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->tm_year, expected.tm_year);
    EXPECT_EQ(date->tm_yday, expected.tm_yday);
}

TEST(LMDateUtilTest, EachThreadKeepsItsOwnDate) {
    struct tm* mine = LMDateUtil::getCurrentDate();
    // Puts a mark, the year 1901, in this thread's date; the worker must not see or overwrite it.
    mine->tm_year = 1;
    struct tm* other = nullptr;
    std::thread([&other] {
        other = LMDateUtil::getCurrentDate();
        EXPECT_GT(other->tm_year, 100);
    }).join();
    // Compares addresses only: the worker's storage may be gone after join().
    EXPECT_NE(mine, other);
    EXPECT_EQ(mine->tm_year, 1);
}

} // namespace
