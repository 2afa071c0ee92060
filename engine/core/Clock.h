// The local wall clock as 100-nanosecond ticks since 1 January of year 1 (local time), and the
// calendar arithmetic around it. Injectable: tests and the harness use FakeClock.
// Does not do time zones beyond what the C library reports for "now".
#pragma once

#include <cstdint>

namespace engine {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t subTicks = 0;  // below one second
    bool operator==(const DateTime&) const = default;

    int64_t ToTicks() const;
    static DateTime FromTicks(int64_t ticks);
    // The date at midnight, as ticks.
    static int64_t DateOf(int64_t ticks) { return ticks - ticks % TICKS_PER_DAY; }
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowTicks() const = 0;
};

class SystemClock final : public Clock {
public:
    int64_t NowTicks() const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t ticks = DateTime{2024, 1, 1, 12, 0, 0}.ToTicks()) : _ticks(ticks) {}
    int64_t NowTicks() const override { return _ticks; }
    void Set(int64_t ticks) { _ticks = ticks; }
    void Set(const DateTime& d) { _ticks = d.ToTicks(); }
    void AdvanceSeconds(double seconds) { _ticks += static_cast<int64_t>(seconds * TICKS_PER_SECOND); }

private:
    int64_t _ticks;
};

}  // namespace engine
