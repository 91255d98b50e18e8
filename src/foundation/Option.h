#pragma once

#include "foundation/ColorStream.h"
#include "foundation/Counter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextStream>

#include <type_traits>

/// The value of one setting, with the default that it can return to.
///
/// A value is UTF-8 text, the same in memory, on disk and in the editors. Typed access converts it.
class Option : private Counter
{
public:
    using List = QList<Option>;

    enum Flag
    {
        NONE = 0,
        CURRENT = 1, ///< Among the values of a special option, the one in use.
        STORED = 2   ///< Is written to the options file.
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    Option() : Option(QByteArray()) {}
    explicit Option(const char* value, Flags flags = STORED) : Option(QByteArray(value), flags) {}
    explicit Option(const QString& value, Flags flags = STORED) : Option(value.toUtf8(), flags) {}
    explicit Option(const QByteArray& value, Flags flags = STORED) : Option(value, QString(), flags) {}
    Option(const QByteArray& value, const QString& comments, Flags flags = STORED);

    [[nodiscard]] const QByteArray& raw() const { return m_value; }
    Option& setRaw(const QByteArray& value);
    Option& setRaw(const QString& value) { return setRaw(value.toUtf8()); }
    Option& setRaw(const char* value) { return setRaw(QByteArray(value)); }

    /// Returns the whole value as text.
    [[nodiscard]] QString text() const { return QString::fromUtf8(m_value); }
    [[nodiscard]] bool isSet() const { return !m_value.isEmpty(); }

    /// Reads the value as a number, a boolean, an enumerator or a colour. Of a QString it reads only the
    /// first word: see text().
    template <typename T>
    [[nodiscard]] T get() const;

    template <typename T>
    Option& set(const T& value);

    [[nodiscard]] const QByteArray& defaultValue() const { return m_defaultValue; }
    [[nodiscard]] bool isDefault() const { return m_value == m_defaultValue && m_flags == m_defaultFlags; }

    /// Makes the present value and flags the default ones.
    Option& setDefault();
    Option& restoreDefault();

    [[nodiscard]] const QString& comments() const { return m_comments; }
    Option& setComments(const QString& comments);

    [[nodiscard]] Flags flags() const { return m_flags; }
    Option& setFlags(Flags flags);
    [[nodiscard]] bool hasFlag(Flag flag) const { return m_flags.testAnyFlag(flag); }
    Option& setFlag(Flag flag, bool on = true);

    [[nodiscard]] bool isCurrent() const { return hasFlag(CURRENT); }
    Option& setCurrent(bool current) { return setFlag(CURRENT, current); }
    [[nodiscard]] bool isStored() const { return hasFlag(STORED); }

    /// Compares value and flags.
    bool operator==(const Option& other) const
    {
        return m_value == other.m_value && m_flags == other.m_flags;
    }

    /// Orders by value, flags, default value, default flags and comments.
    bool operator<(const Option& other) const;

    /// Writes the value, or "not set", and the flags: "24 (0b10)".
    void print(QTextStream& stream) const;

    /// Finds the options that have the value of a given one.
    class SameValueFTor
    {
    public:
        explicit SameValueFTor(const Option& option) : m_value(option.raw()) {}
        bool operator()(const Option& option) const { return option.raw() == m_value; }

    private:
        QByteArray m_value;
    };

    /// Sorts the options that carry a flag before the others.
    class HasFlagFTor
    {
    public:
        explicit HasFlagFTor(Flag flag) : m_flag(flag) {}
        bool operator()(const Option& a, const Option& b) const
        {
            return a.hasFlag(m_flag) && !b.hasFlag(m_flag);
        }

    private:
        Flag m_flag;
    };

private:
    QByteArray m_value;
    QByteArray m_defaultValue;
    QString m_comments;
    Flags m_flags;
    Flags m_defaultFlags = STORED;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Option::Flags)

QTextStream& operator<<(QTextStream& stream, const Option& option);
QTextStream& operator<<(QTextStream& stream, const Option::List& options);

template <typename T>
T Option::get() const
{
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return static_cast<T>(get<int>());
    } else {
        QString source = text();
        QTextStream stream(&source);
        stream.setIntegerBase(10);
        T value{};
        stream >> value;
        return value;
    }
}

template <typename T>
Option& Option::set(const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return set(static_cast<int>(value));
    } else {
        QString written;
        QTextStream stream(&written);
        stream << value;
        return setRaw(written);
    }
}
