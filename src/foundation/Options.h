#pragma once

#include "foundation/Counter.h"
#include "foundation/Option.h"

#include <QMap>

#include <concepts>

/// A table of named settings. A plain option has one value; a special option has a list of them, with
/// the current one first.
///
/// Every setter also makes the value its option's default when `alsoDefault` is given or the table is
/// in auto-default mode. Reading an unknown plain option says so on the debug channel and gives an
/// empty value.
class Options : private Counter
{
public:
    using Map = QMap<QString, Option>;
    using SpecialMap = QMap<QString, Option::List>;

    /// Makes an empty table.
    Options() : Counter("Options") {}

    /// Installs the defaults that the widgets and dialogs of the library rely on.
    void installDefaultOptions();

    [[nodiscard]] bool autoDefault() const { return m_autoDefault; }
    void setAutoDefault(bool on) { m_autoDefault = on; }

    /// Takes back every value that has a default. Of the others, plain ones stay and special ones go.
    void restoreDefaults();

    // Plain options

    [[nodiscard]] const Map& options() const { return m_options; }
    [[nodiscard]] bool contains(const QString& name) const { return m_options.contains(name); }
    [[nodiscard]] Option option(const QString& name) const { return _find(name); }
    [[nodiscard]] QByteArray raw(const QString& name) const { return _find(name).raw(); }

    /// Returns the whole value as text, whereas `get<QString>` stops at the first blank.
    [[nodiscard]] QString text(const QString& name) const { return _find(name).text(); }

    template <typename T>
    [[nodiscard]] T get(const QString& name) const
    {
        return _find(name).get<T>();
    }

    /// Replaces the option as a whole, its default included.
    void set(const QString& name, const Option& option, bool alsoDefault = false);

    /// Changes the value to a text, number, boolean, enumerator or colour, creating the option if need be.
    template <typename T>
    requires(!std::derived_from<T, Option>) void set(const QString& name, const T& value,
                                                     bool alsoDefault = false)
    {
        _applyDefaultRule(m_options[name].set(value), alsoDefault);
    }

    void setRaw(const QString& name, const QByteArray& value, bool alsoDefault = false);
    void setRaw(const QString& name, const QString& value, bool alsoDefault = false);
    void setRaw(const QString& name, const char* value, bool alsoDefault = false);

    // Special options

    [[nodiscard]] const SpecialMap& specialOptions() const { return m_specialOptions; }
    [[nodiscard]] Option::List specialOptions(const QString& name) const
    {
        return m_specialOptions.value(name);
    }
    [[nodiscard]] bool isSpecialOption(const QString& name) const { return m_specialOptions.contains(name); }

    /// Declares @p name a special option, unless it is one already.
    void keep(const QString& name);

    /// Adds a value to a special option, or updates the flags of one that it holds. Returns whether the
    /// list changed.
    bool add(const QString& name, const Option& option, bool alsoDefault = false);

    /// Makes @p name a special option without values.
    void clearSpecialOptions(const QString& name);

    /// Compares the values and flags of all options.
    bool operator==(const Options& other) const;

private:
    Option _find(const QString& name) const;
    void _applyDefaultRule(Option& option, bool alsoDefault) const;

    Map m_options;
    SpecialMap m_specialOptions;
    bool m_autoDefault = false;
};

/// Lists the table, one value a line.
QTextStream& operator<<(QTextStream& stream, const Options& options);
