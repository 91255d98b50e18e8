#pragma once

#include "foundation/Counter.h"

#include <QString>

#include <compare>
#include <optional>

/// A moment, in seconds since the epoch, that is shown and put together in local time.
class TimeStamp : private Counter
{
public:
    enum Format : int
    {
        DATE,               ///< 21/12/2026
        DATE_REVERSED,      ///< 2026/12/21
        TIME,               ///< 05:32
        TIME_LONG,          ///< 05:32:57
        DATE_TIME_LONG,     ///< 21 Dec 2026 05::32::57 (Mon)
        DATE_TIME,          ///< 21/12/2026 05:32
        DATE_TIME_REVERSED, ///< 2026/12/21 05:32
        DATE_SHORT,         ///< 21_12_26
        MONTH_DAY_TIME      ///< Dec 21 05:32
    };

    TimeStamp() : TimeStamp(-1) {}
    explicit TimeStamp(qint64 time) : Counter("TimeStamp"), m_time(time), m_valid(time >= 0) {}

    [[nodiscard]] static TimeStamp now();

    [[nodiscard]] bool isValid() const { return m_valid; }
    TimeStamp& setValid(bool valid);

    [[nodiscard]] qint64 unixTime() const { return m_time; }
    [[nodiscard]] qint64 timeValue() const { return m_time; }

    /// Returns whether the time stamp is now valid, which it is unless @p time is negative.
    bool setTime(qint64 time);

    /// Each of these gives "Unknown" for an invalid time stamp.
    [[nodiscard]] QString toString(Format format = DATE_TIME) const;
    [[nodiscard]] QString toString(Qt::DateFormat format) const;
    [[nodiscard]] QString toString(const QString& format) const;

    /// The fields of the local time; 0 when invalid. Months run from 1 to 12.
    [[nodiscard]] int seconds() const { return _field(&Fields::seconds); }
    [[nodiscard]] int minutes() const { return _field(&Fields::minutes); }
    [[nodiscard]] int hours() const { return _field(&Fields::hours); }
    [[nodiscard]] int day() const { return _field(&Fields::day); }
    [[nodiscard]] int month() const { return _field(&Fields::month); }
    [[nodiscard]] int year() const { return _field(&Fields::year); }

    /// These change one field, and the time only at the next makeTime(). A time stamp without a time
    /// starts from 1 January 1970, 00:00:00.
    TimeStamp& setSeconds(int seconds) { return _setField(&Fields::seconds, seconds); }
    TimeStamp& setMinutes(int minutes) { return _setField(&Fields::minutes, minutes); }
    TimeStamp& setHours(int hours) { return _setField(&Fields::hours, hours); }
    TimeStamp& setDay(int day) { return _setField(&Fields::day, day); }
    TimeStamp& setMonth(int month) { return _setField(&Fields::month, month); }
    TimeStamp& setYear(int year) { return _setField(&Fields::year, year); }

    /// Sets the month by its short name, in any case. An unknown name changes nothing.
    TimeStamp& setMonth(const QString& name);

    /// Computes the time from the fields, carrying over what is out of range. Returns whether it is valid.
    bool makeTime();

    /// Only the times are compared.
    bool operator==(const TimeStamp& other) const { return m_time == other.m_time; }
    std::strong_ordering operator<=>(const TimeStamp& other) const { return m_time <=> other.m_time; }

private:
    struct Fields
    {
        int seconds = 0;
        int minutes = 0;
        int hours = 0;
        int day = 1;
        int month = 1;
        int year = 1970;
    };

    Fields _fields() const;
    int _field(int Fields::*field) const { return m_valid ? _fields().*field : 0; }
    TimeStamp& _setField(int Fields::*field, int value);

    qint64 m_time;
    bool m_valid;

    /// Present between a setter and makeTime(). Most time stamps never pay for being broken down.
    std::optional<Fields> m_editedFields;
};
