#pragma once

#include "foundation/CommandLineArguments.h"
#include "foundation/Counter.h"

#include <QCoreApplication>

#include <map>
#include <optional>

/// Knows the flags and options that the program accepts, finds them in an argument list, and prints the
/// help. Parsing never fails: what is unknown or misplaced is ignored, with a warning if asked for.
class CommandLineParser : private Counter
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineParser)

public:
    /// The name of a flag or an option, such as "--replace" with its short form "-r".
    class Tag : private Counter
    {
    public:
        explicit Tag(const QString& longName, const QString& shortName = {});

        [[nodiscard]] const QString& longName() const { return m_longName; }
        [[nodiscard]] const QString& shortName() const { return m_shortName; }
        [[nodiscard]] bool matches(const QString& name) const;

        /// Returns the text for the help: "-r, --replace".
        [[nodiscard]] QString toString() const;

        /// Tags that have a short name come first.
        bool operator<(const Tag& other) const;

    private:
        QString m_longName;
        QString m_shortName;
    };

    /// The titles of the groups that the help lists first, in this order.
    static const QString applicationGroupName;
    static const QString serverGroupName;
    static const QString qtGroupName;

    CommandLineParser();

    /// Chooses the title under which the following registrations are listed.
    void setGroup(const QString& title);

    /// Registers a switch without a value. The first registration of a tag holds.
    void registerFlag(const Tag& tag, const QString& help);
    void registerFlag(const QString& name, const QString& help) { registerFlag(Tag(name), help); }

    /// Registers a switch with a value, which the help calls @p type.
    void registerOption(const Tag& tag, const QString& type, const QString& help);
    void registerOption(const QString& name, const QString& type, const QString& help);

    CommandLineParser& parse(const CommandLineArguments& arguments, bool ignoreWarnings = true);

    /// Forgets what was parsed.
    void clear();

    /// @p name is the long or the short name.
    [[nodiscard]] bool hasFlag(const QString& name) const;
    [[nodiscard]] bool hasOption(const QString& name) const { return !option(name).isEmpty(); }
    [[nodiscard]] QString option(const QString& name) const;

    /// Returns what the option @p name was last given and could not take: a value that looks like a
    /// switch, such as "-1", or an empty text when none followed. Nothing when it took its value or was
    /// not named.
    [[nodiscard]] std::optional<QString> refusedValue(const QString& name) const;

    /// Returns the plain arguments that follow the last switch: the files to open.
    [[nodiscard]] const QStringList& orphans() const { return m_orphans; }
    [[nodiscard]] QStringList& orphans() { return m_orphans; }

    /// Returns what was parsed in its normal form: the program, the switches by long name, the orphans.
    [[nodiscard]] CommandLineArguments arguments() const;

    /// Prints the help on standard output.
    void usage() const;

private:
    class Pass;

    struct Flag : private Counter
    {
        explicit Flag(const QString& text) : Counter("CommandLineParser::Flag"), help(text) {}

        QString help;
        bool isSet = false;
    };

    struct Option : Flag
    {
        Option(const QString& typeName, const QString& text) : Flag(text), type(typeName) {}

        QString type;
        QString value;
        std::optional<QString> refused;
    };

    struct Group
    {
        std::map<Tag, Flag> flags;
        std::map<Tag, Option> options;
    };

    Group& _currentGroup();
    static QString _describe(const Group& group);

    std::map<QString, Group> m_groups;
    QStringList m_titles;
    QString m_currentTitle;
    QString m_command;
    QStringList m_orphans;
};
