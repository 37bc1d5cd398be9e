/*
 * Pins down the conversions between ids, dates, numbers and texts, mostly through tables of inputs
 * and results. Plain tests cover functions whose bad input throws or needs no report. Tests on the
 * game fixture cover those that fall back to a default and send an analytics line, which they read
 * with record_->Take(). Taking the lines also empties the record, so each check sees just the
 * reports made since the last one.
 */
#include "game/GameFixture.h"
#include "game/Utilities.h"
#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "puzzle/model/Level.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace Morvane::Zandrel;
using namespace std::chrono;
using Morvane::Platform::Clock;

namespace {

using GameUtilitiesTest = Testing::GameFixture;

Utilities::Date At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// The sign is not counted in the five digits, so -1 becomes "-00001". The smallest int is tested
// as well because its magnitude does not fit in an int, so negating it to pad the digits would
// overflow.
TEST(GameUtilitiesIds, LevelIdTextsArePaddedToFiveDigitsBelowOneHundredThousand) {
    const std::pair<int, const char*> cases[] = {{1000, "01000"},    {42, "00042"},      {99999, "99999"},
                                                 {100000, "100000"}, {999001, "999001"}, {-1, "-00001"}};
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(Utilities::LevelIDToString(id), text) << id;
        Level level;
        level.SetLevelID(id);
        EXPECT_EQ(Utilities::LevelToString(level), text) << id;
    }
    EXPECT_EQ(Utilities::LevelIDToString(std::numeric_limits<int>::min()), "-2147483648");
}

// A pack spans a thousand level ids: 1999 / 1000 is 1. Division truncates toward zero, so -1 falls
// in pack 0, not -1. The text form rejects input that is not a whole number.
TEST(GameUtilitiesIds, PackIdsComeFromIntegerDivision) {
    const std::pair<int, int> cases[] = {{1000, 1}, {1999, 1}, {997000, 997}, {999001, 999}, {-1, 0}};
    for (const auto& [level, pack] : cases)
        EXPECT_EQ(Utilities::LevelIDToPackID(level), pack) << level;
    EXPECT_EQ(Utilities::LevelIDToPackID(std::string_view("01000")), 1);
    EXPECT_THROW(Utilities::LevelIDToPackID(std::string_view("10a0")), std::invalid_argument);
    EXPECT_THROW(Utilities::LevelIDToPackID(std::string_view("")), std::invalid_argument);
    EXPECT_EQ(Utilities::PackIDToLevelID(7), 7000);
    // 3000000 * 1000 is 3000000000, which is above the largest int, so the conversion refuses it.
    EXPECT_THROW(Utilities::PackIDToLevelID(3000000), Morvane::Platform::CheckFailure);
}

TEST_F(GameUtilitiesTest, DateTextsRoundTripAndBadTextsFallBackWithOneReport) {
    EXPECT_EQ(Utilities::ConvertDateToString(Utilities::MinDate()), "00010101000000");
    EXPECT_EQ(Utilities::ConvertDateToString(At(2021, 3, 5, 7, 8, 9)), "20210305070809");
    EXPECT_EQ(Utilities::ConvertStringToDate("20240229235959"), At(2024, 2, 29, 23, 59, 59));
    // An empty text means an unset date. It gives the minimum date without a report, unlike the
    // malformed texts below.
    EXPECT_EQ(Utilities::ConvertStringToDate(""), Utilities::MinDate());
    EXPECT_TRUE(record_->Take().empty());

    // These cover a wrong layout, a 29 February outside a leap year, hour 24, a leading space and
    // year 0. Each one gives the minimum date and exactly one report.
    for (const char* bad :
         {"2024-02-29", "20230229000000", "20240101240000", " 20240101000000", "00000101000000"}) {
        EXPECT_EQ(Utilities::ConvertStringToDate(bad), Utilities::MinDate()) << bad;
        EXPECT_EQ(record_->Take(), std::vector<std::string>{"design Error:DateToString:Error 1"}) << bad;
    }
}

TEST_F(GameUtilitiesTest, DatesReadWithNowGiveTheClockForEmptyAndUnsetTexts) {
    // The virtual clock makes "now" a known value, so the fallback can be compared exactly.
    Clock::Instance().SetVirtualUtc(At(2026, 12, 29, 10, 0, 0));
    const auto now = Clock::Instance().UtcNow();
    EXPECT_EQ(Utilities::ConvertStringToDate("", true), now);
    // The text of the minimum date counts as unset too, so with the flag on it also gives the
    // current time, without a report.
    EXPECT_EQ(Utilities::ConvertStringToDate("00010101000000", true), now);
    EXPECT_EQ(Utilities::ConvertStringToDate("20200101000000", true), At(2020, 1, 1, 0, 0, 0));
    EXPECT_TRUE(record_->Take().empty());
}

TEST_F(GameUtilitiesTest, ADateBeyondFourDigitYearsIsReportedAndReplaced) {
    Clock::Instance().SetVirtualUtc(At(2026, 12, 29, 10, 0, 0));
    const auto farFuture = sys_days{year{10000} / 1 / 1};
    // Year 10000 does not fit the four-digit field. With the flag on, the clock's 10:00 plus the
    // 3600 s offset is written, giving 11:00; with it off, the minimum date is written. Both calls
    // report.
    EXPECT_EQ(Utilities::ConvertDateToString(farFuture, true, 3600), "20261229110000");
    EXPECT_EQ(Utilities::ConvertDateToString(farFuture, false, 0), "00010101000000");
    EXPECT_EQ(record_->Take(), (std::vector<std::string>{"design Error:DateToString:Error 1",
                                                         "design Error:DateToString:Error 1"}));
}

// Ties are decided on the quotient: 127.5 / 5 is 25.5 and goes to 26, giving 130, while 122.5 / 5
// is 24.5 and goes to 24, giving 120. A multiple of 0 and a result beyond the int range both fail
// the check.
TEST(GameUtilitiesConversions, RoundingGoesToTheNearestMultipleWithTiesToEven) {
    const std::pair<double, int> cases[] = {{125, 125},  {127.5, 130}, {122.5, 120},
                                            {-7.5, -10}, {2.4, 0},     {3, 5}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Utilities::RoundNumberToMultiple(value, 5), expected) << value;
    EXPECT_THROW(Utilities::RoundNumberToMultiple(5, 0), Morvane::Platform::CheckFailure);
    EXPECT_THROW(Utilities::RoundNumberToMultiple(1e12, 5), Morvane::Platform::CheckFailure);
}

TEST_F(GameUtilitiesTest, BooleansAcceptSixWordsAndReportTheRest) {
    const std::pair<const char*, bool> known[] = {{"TRUE", true}, {"t", true},      {"1", true},
                                                  {"F", false},   {"false", false}, {"0", false}};
    for (const auto& [text, value] : known)
        EXPECT_EQ(Utilities::ConvertToBoolean(text), value) << text;
    EXPECT_TRUE(record_->Take().empty());
    // An unknown word counts as false, and the report carries the word itself, which is why the
    // empty text leaves nothing after the last colon.
    EXPECT_FALSE(Utilities::ConvertToBoolean("Yes"));
    EXPECT_FALSE(Utilities::ConvertToBoolean(""));
    EXPECT_EQ(record_->Take(), (std::vector<std::string>{"design Exception:ConvertToBool:Yes 1",
                                                         "design Exception:ConvertToBool: 1"}));
}

TEST_F(GameUtilitiesTest, ApiLevelIsReadFromTheSystemDescription) {
    EXPECT_EQ(Utilities::GetSDKLevelFromDescription("Android OS 9 / API-28 (PPR1/123)"), 28);
    // A description without an API part gives the default of 10 silently. One that has the part
    // but no number gives 10 as well, with a report.
    EXPECT_EQ(Utilities::GetSDKLevelFromDescription("Linux 6.1 x86_64"), 10);
    EXPECT_TRUE(record_->Take().empty());
    EXPECT_EQ(Utilities::GetSDKLevelFromDescription("Android OS 10 / API (x)"), 10);
    const auto reports = record_->Take();
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 matches at the start only, so this is a prefix test; the rest of the
    // report is left open.
    EXPECT_EQ(reports[0].rfind("design Exception:UtilitiesGetSDKTulvex:", 0), 0u) << reports[0];
}

} // namespace
