#include "foundation/TimeStamp.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <ctime>

namespace {

constexpr const char* unknown = "Unknown";

/// In the order of TimeStamp::Format.
constexpr std::array patterns = {
    "dd/MM/yyyy",       "yyyy/MM/dd",       "hh:mm",    "hh:mm:ss",    "dd MMM yyyy hh::mm::ss (ddd)",
    "dd/MM/yyyy hh:mm", "yyyy/MM/dd hh:mm", "dd_MM_yy", "MMM dd hh:mm"};

/// The year from which the C library counts.
constexpr int baseYear = 1900;

} // namespace

TimeStamp TimeStamp::now()
{
    return TimeStamp(QDateTime::currentSecsSinceEpoch());
}

TimeStamp& TimeStamp::setValid(bool valid)
{
    m_valid = valid;
    return *this;
}

bool TimeStamp::setTime(qint64 time)
{
    m_time = time;
    m_valid = time >= 0;
    if (m_valid)
        m_editedFields.reset();
    return m_valid;
}

QString TimeStamp::toString(Format format) const
{
    const auto index = static_cast<std::size_t>(format);
    return index < patterns.size() ? toString(patterns[index]) : unknown;
}

QString TimeStamp::toString(Qt::DateFormat format) const
{
    return m_valid ? QDateTime::fromSecsSinceEpoch(m_time).toString(format) : unknown;
}

QString TimeStamp::toString(const QString& format) const
{
    return m_valid ? QLocale().toString(QDateTime::fromSecsSinceEpoch(m_time), format) : unknown;
}

TimeStamp& TimeStamp::setMonth(const QString& name)
{
    // Programs print English names, whatever the language of the user.
    for (const QLocale& locale : {QLocale::c(), QLocale()}) {
        for (int month = 1; month <= 12; ++month) {
            if (locale.monthName(month, QLocale::ShortFormat).compare(name, Qt::CaseInsensitive) == 0)
                return setMonth(month);
        }
    }
    return *this;
}

bool TimeStamp::makeTime()
{
    const Fields fields = _fields();
    std::tm local{};
    local.tm_sec = fields.seconds;
    local.tm_min = fields.minutes;
    local.tm_hour = fields.hours;
    local.tm_mday = fields.day;
    local.tm_mon = fields.month - 1;
    local.tm_year = fields.year - baseYear;
    local.tm_isdst = -1; // The date decides on daylight saving.
    return setTime(std::mktime(&local));
}

TimeStamp::Fields TimeStamp::_fields() const
{
    if (m_editedFields)
        return *m_editedFields;

    const std::time_t time = m_time;
    std::tm local{};
    if (time < 0 || !localtime_r(&time, &local))
        return {};
    return {local.tm_sec,  local.tm_min,     local.tm_hour,
            local.tm_mday, local.tm_mon + 1, local.tm_year + baseYear};
}

TimeStamp& TimeStamp::_setField(int Fields::*field, int value)
{
    Fields fields = _fields();
    fields.*field = value;
    m_editedFields = fields;
    return *this;
}
