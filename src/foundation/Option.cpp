/*
 * Changes, compares and prints a single setting together with the default it can fall back to. The
 * setters return the option itself, so calls can be chained. A new option has an empty default
 * until setDefault() copies its present value and flags there; restoreDefault() then brings back
 * both.
 */
#include "foundation/Option.h"

#include <tuple>

Option::Option(const QByteArray& value, const QString& comments, Flags flags)
    : Counter("Option"), m_value(value), m_comments(comments), m_flags(flags)
{}

Option& Option::setRaw(const QByteArray& value)
{
    m_value = value;
    return *this;
}

Option& Option::setDefault()
{
    m_defaultValue = m_value;
    m_defaultFlags = m_flags;
    return *this;
}

// Comments have no default, so they stay as they are.
Option& Option::restoreDefault()
{
    m_value = m_defaultValue;
    m_flags = m_defaultFlags;
    return *this;
}

Option& Option::setComments(const QString& comments)
{
    m_comments = comments;
    return *this;
}

Option& Option::setFlags(Flags flags)
{
    m_flags = flags;
    return *this;
}

Option& Option::setFlag(Flag flag, bool on)
{
    m_flags.setFlag(flag, on);
    return *this;
}

// Finer than operator==, which ignores defaults and comments: of two options that compare equal,
// one can still sort before the other.
bool Option::operator<(const Option& other) const
{
    const auto key = [](const Option& option) {
        return std::tuple(option.text(), option.m_flags.toInt(), QString::fromUtf8(option.m_defaultValue),
                          option.m_defaultFlags.toInt(), option.m_comments);
    };
    return key(*this) < key(other);
}

void Option::print(QTextStream& stream) const
{
    stream << (isSet() ? text() : "not set") << " (0b" << QString::number(m_flags.toInt(), 2) << ')';
}

QTextStream& operator<<(QTextStream& stream, const Option& option)
{
    option.print(stream);
    return stream;
}

QTextStream& operator<<(QTextStream& stream, const Option::List& options)
{
    for (const Option& option : options)
        stream << option << ' ';
    return stream;
}
