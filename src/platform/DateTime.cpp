/*
 * Converts between calendar fields and a single tick count, and between that count and text.
 * Everything passes through a day number: FromCivil turns a date into days and adds the time of
 * day, while the getters divide the ticks back into days and rebuild the date. The two day
 * conversions count from 1970, and one constant shifts them to the year 1 origin of the ticks.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace Velmora {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets the month formula ignore it.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: 1 March gives 0 and 29 February gives 365.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil. Day 0 becomes 135080 within its 400-year era, then year 369 of
// that era and day 306 of a year starting in March, which is 1 January 1970.
constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the shift: January and February belong to the following calendar year.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Equals -719162, the day number on which tick 0 falls.
constexpr int64_t kEpochDayOfYear1 = DaysFromCivil(1, 1, 1);

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::kTicksPerDay + kEpochDayOfYear1); }

bool ParseInt(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must use up the whole text, so "1a" fails instead of reading as 1.
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDayOfYear1;
    return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                    second * TimeSpan::kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // YYYY-MM-DD[ HH:MM:SS]
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    // The length check above guarantees that these positions exist.
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ParseInt(text.substr(0, 4), y) || !ParseInt(text.substr(5, 2), mo) || !ParseInt(text.substr(8, 2), d)) {
        return std::nullopt;
    }
    if (text.size() == 19) {
        if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
        if (!ParseInt(text.substr(11, 2), h) || !ParseInt(text.substr(14, 2), mi) || !ParseInt(text.substr(17, 2), s)) {
            return std::nullopt;
        }
    }
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // The day has no upper limit in the check above, because an excess day rolls into a later
    // month: 2023-02-30 becomes 2 March, whose day 2 differs from 30.
    const DateTime result = FromCivil(y, mo, d, h, mi, s);
    if (result.Day() != d) return std::nullopt;  // 2月30日 and the like
    return result;
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % TimeSpan::kTicksPerDay / TimeSpan::kTicksPerHour); }
// A day is a whole number of hours, so the remainder can be taken by the hour directly.
int DateTime::Minute() const { return static_cast<int>(ticks_ % TimeSpan::kTicksPerHour / TimeSpan::kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % TimeSpan::kTicksPerMinute / TimeSpan::kTicksPerSecond); }

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks_);
    // The fraction of a second is dropped, so parsing the text back can give a slightly earlier
    // time.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
}

}  // namespace Velmora
