#pragma once
// Local date-times as 100-ns ticks since 0001-01-01 00:00 (no time zone), the game's one time unit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// Tick sums stop at the ends of the int64 range instead of wrapping; a stored time of the far future
// then stays far in the future.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}
constexpr int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}
// A tick count from a double, held inside the int64 range (NaN gives 0).
constexpr int64_t TicksFrom(double ticks) {
    if (!(ticks == ticks)) return 0;
    if (ticks >= 9.2e18) return INT64_MAX;
    if (ticks <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(ticks);
}

class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(TicksFrom(s * kTicksPerSecond)); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(TicksFrom(m * kTicksPerMinute)); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(TicksFrom(h * kTicksPerHour)); }
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(TicksFrom(d * kTicksPerDay)); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

    constexpr TimeSpan operator-() const { return TimeSpan(SaturatingSubtract(0, ticks_)); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // Valid for years 1..9999; out-of-range parts are not normalised.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }
    // 9999-12-31 23:59:59.9999999
    static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999); }
    // "YYYY-MM-DD HH:MM:SS" (also accepts "YYYY-MM-DD"); nothing for malformed text.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight at the start of this day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
    // "YYYY-MM-DD HH:MM:SS"
    std::string ToString() const;

    // A time moved by a span stays inside years 1..9999, the times a save can hold: a game that reached
    // the last moment of 9999 stays there instead of writing a time its own reader refuses.
    constexpr DateTime operator+(TimeSpan s) const { return Clamped(SaturatingAdd(ticks_, s.Ticks())); }
    constexpr DateTime operator-(TimeSpan s) const { return Clamped(SaturatingSubtract(ticks_, s.Ticks())); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(SaturatingSubtract(ticks_, o.ticks_)); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr DateTime Clamped(int64_t ticks) {
        return DateTime(ticks < 0 ? 0 : ticks > MaxValue().ticks_ ? MaxValue().ticks_ : ticks);
    }

    int64_t ticks_ = 0;
};

}  // namespace Velmora
