/*
 * Checks two Zorvanta helpers against tables of inputs: one names the three-hour block an hour
 * falls in, the other counts whole days since a stored date text and gives no value for text it
 * cannot read.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "services/Zorvanta.h"

namespace {

TEST(TimeOfDayTest, BlocksOfThreeHoursWithTheSuffixSwitchedAtTheTenBlock) {
    struct Case {
        int hour;
        const char* name;
    };
    // In the 10_01 rows the suffix is the opposite of the hour's own half of the day: 11 gives PM,
    // 12 gives AM, 22 gives AM and 0 gives PM. The rows of the other blocks keep the natural
    // suffix.
    for (const Case& c : {Case{9, "GameStart_07_10_AM"}, Case{14, "GameStart_01_04_PM"}, Case{22, "GameStart_10_01_AM"},
                          Case{11, "GameStart_10_01_PM"}, Case{12, "GameStart_10_01_AM"}, Case{0, "GameStart_10_01_PM"},
                          Case{1, "GameStart_01_04_AM"}, Case{18, "GameStart_04_07_PM"}})
        EXPECT_EQ(Zorvanta::TimeOfDayName(c.hour), c.name) << c.hour;
}

TEST(FirstSessionDateTest, ReadsIsoFirstThenTheOldForm) {
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 5;
    tm.tm_mday = 14;
    tm.tm_hour = 17;
    // A negative value makes mktime work out by itself whether summer time applies, so the hour
    // stays 17 local time in any zone.
    tm.tm_isdst = -1;
    const auto now = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    struct Case {
        const char* stored;
        std::optional<int> days;
    };
    // Now is 14 June 17:00, so 11 June 15:00 lies 3 days and 2 hours back and counts as 3. The row
    // at 18:00 is one hour ahead of now and must give 0, not -1.
    for (const Case& c : {Case{"2024-06-11T15:00:00", 3}, Case{"2024-06-11 15:00:00", 3}, Case{"6/11/2024 3:00:00 PM", 3},
                          Case{"6/14/2024 12:30:00 AM", 0}, Case{"2024-06-14T18:00:00", 0}, Case{"garbage", std::nullopt},
                          Case{"13/40/2024 3:00:00 PM", std::nullopt}, Case{"", std::nullopt},
                          // Long runs of digits overflowed the old form's fields and the day count.
                          Case{"6/11/99999999999999999999 3:00:00 PM", std::nullopt},
                          Case{"99999999999/11/2024 3:00:00 PM", std::nullopt},
                          Case{"6/11/2024 99999999999:00:00 PM", std::nullopt}})
        EXPECT_EQ(Zorvanta::DaysSince(c.stored, now), c.days) << c.stored;
}

}  // namespace
