#pragma once

#include <ctime>
#include <tuple>

namespace tufflo {

/// A moment as the local calendar and clock show it.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 5;  ///< Sunday is 1
    int yearDay = 1;  ///< the first of January is 1
    bool daylightSaving = false;

    static Date local(std::time_t moment) {
        std::tm parts{};
        localtime_r(&moment, &parts);
        return {parts.tm_year + 1900, parts.tm_mon + 1,  parts.tm_mday,     parts.tm_hour,     parts.tm_min,
                parts.tm_sec,         parts.tm_wday + 1, parts.tm_yday + 1, parts.tm_isdst > 0};
    }

    /// Compares as the days do, whatever the time of day.
    constexpr auto calendarDay() const { return std::tuple(year, month, day); }
    constexpr bool operator==(const Date&) const = default;
};

}  // namespace tufflo
