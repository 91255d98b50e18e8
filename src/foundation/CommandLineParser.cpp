/*
 * Sorts a command line into flags, options with values, and plain arguments called orphans.
 * Switches are registered first, under the current group title. parse() then resets what an
 * earlier parse found, keeps the registrations, and lets a Pass walk the list and write into the
 * groups. After that hasFlag(), option() and refusedValue() look up single results, and
 * arguments() builds a command line from them. usage() needs the registrations alone.
 */
#include "foundation/CommandLineParser.h"

#include "foundation/Console.h"
#include "foundation/DebugOutput.h"

#include <algorithm>
#include <tuple>

namespace {

// A negative number such as "-5" counts as a switch here, so it cannot become the value of an
// option.
bool looksLikeSwitch(const QString& argument)
{
    return argument.startsWith(u'-');
}

bool isNumber(const QString& argument)
{
    bool isNumber = false;
    (void)argument.toDouble(&isNumber);
    return isNumber;
}

/// Returns the tag and the switch that answer to @p name among the flags or the options of all groups.
template <typename Groups, typename Member>
auto findSwitch(Groups& groups, Member switches, const QString& name)
    -> decltype(&*(groups.begin()->second.*switches).begin())
{
    // The first match wins. The pointer leads to the entry inside the group itself, which is how
    // Pass changes flags and options.
    for (auto& [title, group] : groups) {
        for (auto& entry : group.*switches) {
            if (entry.first.matches(name))
                return &entry;
        }
    }
    return nullptr;
}

// Searches all groups, so a tag registered once is not entered again under another title.
template <typename Groups, typename Member>
bool isRegistered(const Groups& groups, Member switches, const CommandLineParser::Tag& tag)
{
    return std::ranges::any_of(groups,
                               [&](const auto& entry) { return (entry.second.*switches).contains(tag); });
}

} // namespace

/// One walk through an argument list, which enters what it finds into the parser.
class CommandLineParser::Pass
{
public:
    Pass(CommandLineParser& parser, const QStringList& arguments, bool warns)
        : m_parser(parser), m_pending(arguments), m_warns(warns)
    {}

    void run()
    {
        // Each round removes at least one argument, and an option may take its value as well, so
        // the loop ends.
        while (!m_pending.isEmpty()) {
            const QString argument = m_pending.takeFirst();
            if (argument == "-")
                _readDelimiter();
            else if (looksLikeSwitch(argument))
                _readSwitch(argument);
            else if (!argument.isEmpty())
                m_parser.m_orphans.append(argument);
        }
    }

private:
    void _readDelimiter()
    {
        if (m_afterDelimiter)
            _warn("option delimiter \"-\" appears multiple times ");
        // From here on _set() is not reached, so the orphans are no longer cleared.
        m_afterDelimiter = true;
    }

    void _readSwitch(const QString& argument)
    {
        const QStringList pieces = argument.split(u'=');
        // A second "=" makes the argument ill-formed, as in "--name=a=b". Given as two arguments,
        // "--name a=b" is accepted, since the value is not split.
        if (pieces.size() > 2) {
            _warn("tag " + argument + " is ill-formed. It is ignored.");
            return;
        }

        const QString& name = pieces.first();
        const QString value = pieces.value(1);
        // A flag takes no value, so with "--name=x" only options are searched. "--name=" counts as
        // having no value. If a flag and an option share a name, the flag wins when there is no
        // value.
        auto* const flag = value.isEmpty() ? findSwitch(m_parser.m_groups, &Group::flags, name) : nullptr;
        auto* const option = flag ? nullptr : findSwitch(m_parser.m_groups, &Group::options, name);

        if (!flag && !option) {
            // Nothing tells whether an unknown switch takes a value, so a plain word after it
            // becomes an orphan.
            _trace("unrecognized option " + name);
        } else if (m_afterDelimiter) {
            _warn("tag " + name + " appears after option delimiter \"-\". It is ignored.");
            // The next argument goes with the ignored option as its value, or it would end up
            // among the orphans: "- --size 5 a" leaves just a, if "--size" is an option.
            if (option && value.isEmpty() && !m_pending.isEmpty())
                m_pending.removeFirst();
        } else if (flag) {
            _set(flag->second);
        } else {
            _readValue(option->first, option->second, value);
        }
    }

    void _readValue(const Tag& tag, Option& option, QString value)
    {
        if (value.isEmpty() && !m_pending.isEmpty() && !looksLikeSwitch(m_pending.first()))
            value = m_pending.takeFirst();

        if (value.isEmpty() || looksLikeSwitch(value)) {
            _trace("expected argument of type " + option.type + " after option " + tag.longName());
            // Both "--size=-5" and "--size -5" record "-5" as refused; in the second form it stays
            // pending and is read as a switch next. "--size" at the end of the line records an
            // empty string. A value accepted earlier stays in force.
            option.refused = value.isEmpty() && !m_pending.isEmpty() && isNumber(m_pending.first())
                                 ? m_pending.first()
                                 : value;
            return;
        }
        _set(option);
        option.value = value;
        // A good value makes up for an earlier refusal: "--size=-5 --size 3" ends with 3 and
        // nothing refused.
        option.refused.reset();
    }

    /// Only the plain arguments after the last switch count.
    void _set(Flag& flag)
    {
        flag.isSet = true;

        QStringList& orphans = m_parser.m_orphans;
        if (m_warns && !orphans.isEmpty()) {
            _trace("following orphans are discarded: ");
            Console::print("  " + orphans.join("\n  ") + u'\n');
        }
        // For "a --flag b" the list holds a until the flag is set, and ends as b alone.
        orphans.clear();
    }

    void _warn(const QString& text) const
    {
        if (m_warns)
            Console::print("CommandLineParser::parse - " + text + u'\n');
    }

    void _trace(const QString& text) const
    {
        if (m_warns)
            DebugOutput::trace(0, "CommandLineParser::parse - ", text);
    }

    CommandLineParser& m_parser;
    // A working copy, used up from the front; _readValue() and _readSwitch() may take from it too.
    QStringList m_pending;
    bool m_warns;
    bool m_afterDelimiter = false;
};

CommandLineParser::Tag::Tag(const QString& longName, const QString& shortName)
    : Counter("CommandLineParser::Tag"), m_longName(longName), m_shortName(shortName)
{}

bool CommandLineParser::Tag::matches(const QString& name) const
{
    // Without the first test, an empty name would match any tag that has no short name.
    return !name.isEmpty() && (name == m_longName || name == m_shortName);
}

QString CommandLineParser::Tag::toString() const
{
    return m_shortName.isEmpty() ? m_longName : m_shortName + ", " + m_longName;
}

bool CommandLineParser::Tag::operator<(const Tag& other) const
{
    // False sorts before true, so tags with a short name come first, ordered by it, and the others
    // follow by long name. Two tags are the same key only if both names agree.
    const auto key = [](const Tag& tag) {
        return std::tuple(tag.m_shortName.isEmpty(), tag.m_shortName, tag.m_longName);
    };
    return key(*this) < key(other);
}

// These are made before there is a translator, and translated when they are printed.
const QString CommandLineParser::applicationGroupName = QT_TR_NOOP("Application Options:");
const QString CommandLineParser::serverGroupName = QT_TR_NOOP("Server Options:");
const QString CommandLineParser::qtGroupName = QT_TR_NOOP("Qt Options:");

// These titles fix the order in which usage() prints the groups; other titles come after them.
CommandLineParser::CommandLineParser()
    : Counter("CommandLineParser"), m_titles{applicationGroupName, serverGroupName, qtGroupName}
{}

// Choosing a title creates no group. _currentGroup() does that at the first registration, and
// usage() skips titles that have none.
void CommandLineParser::setGroup(const QString& title)
{
    m_currentTitle = title;
    if (!m_titles.contains(title))
        m_titles.append(title);
}

void CommandLineParser::registerFlag(const Tag& tag, const QString& help)
{
    if (!isRegistered(m_groups, &Group::flags, tag))
        _currentGroup().flags.emplace(tag, Flag(help));
}

void CommandLineParser::registerOption(const Tag& tag, const QString& type, const QString& help)
{
    if (!isRegistered(m_groups, &Group::options, tag))
        _currentGroup().options.emplace(tag, Option(type, help));
}

void CommandLineParser::registerOption(const QString& name, const QString& type, const QString& help)
{
    registerOption(Tag(name), type, help);
}

CommandLineParser& CommandLineParser::parse(const CommandLineArguments& arguments, bool ignoreWarnings)
{
    DebugOutput::write("CommandLineParser::parse.\n");
    clear();
    // value(0) and mid(1) accept an empty list, which gives an empty command and nothing to walk
    // through.
    m_command = arguments.value(0);
    Pass(*this, arguments.mid(1), !ignoreWarnings).run();
    return *this;
}

void CommandLineParser::clear()
{
    DebugOutput::write("CommandLineParser::clear.\n");
    m_command.clear();
    m_orphans.clear();
    for (auto& [title, group] : m_groups) {
        for (auto& [tag, flag] : group.flags)
            flag.isSet = false;
        // A fresh Option drops the value, the refusal and the set mark together, and keeps what
        // was registered.
        for (auto& [tag, option] : group.options)
            option = Option(option.type, option.help);
    }
}

bool CommandLineParser::hasFlag(const QString& name) const
{
    const auto* const flag = findSwitch(m_groups, &Group::flags, name);
    return flag && flag->second.isSet;
}

QString CommandLineParser::option(const QString& name) const
{
    const auto* const option = findSwitch(m_groups, &Group::options, name);
    return option ? option->second.value : QString();
}

// Null means that the option is unknown or has no refusal standing; an empty string means that it
// was given without a value.
std::optional<QString> CommandLineParser::refusedValue(const QString& name) const
{
    const auto* const option = findSwitch(m_groups, &Group::options, name);
    return option ? option->second.refused : std::nullopt;
}

// Follows the order of the groups, not that of the original line, and uses long names with the
// value as a separate word: "prog --size=5 a" becomes "prog --size 5 a". Unrecognized switches are
// lost. The orphans must come last, since parsing a switch after them would discard them.
CommandLineArguments CommandLineParser::arguments() const
{
    DebugOutput::write("CommandLineParser::arguments.\n");
    QStringList arguments{m_command};
    for (const auto& [title, group] : m_groups) {
        for (const auto& [tag, flag] : group.flags) {
            if (flag.isSet)
                arguments << tag.longName();
        }
        for (const auto& [tag, option] : group.options) {
            if (option.isSet)
                arguments << tag.longName() << option.value;
        }
    }
    return arguments + m_orphans;
}

void CommandLineParser::usage() const
{
    DebugOutput::write("CommandLineParser::usage.\n");
    QString text;
    for (const QString& title : m_titles) {
        const auto group = m_groups.find(title);
        if (group == m_groups.end())
            continue;

        // A single group needs no title of its own and is headed "Options:".
        const bool needsTitle = m_groups.size() > 1 && !title.isEmpty();
        text += u'\n' + (needsTitle ? tr(qUtf8Printable(title)) : tr("Options:")) + u'\n' +
                _describe(group->second);
    }

    const QString hint =
        tr("Special tag \"-\" can be added to separate options from the last list of arguments\n"
           " (e.g. list of files to be opened)");
    Console::print(text + u'\n' + hint + u'\n');
}

CommandLineParser::Group& CommandLineParser::_currentGroup()
{
    // What is registered before any title is chosen belongs in the help too.
    setGroup(m_currentTitle);
    return m_groups[m_currentTitle];
}

QString CommandLineParser::_describe(const Group& group)
{
    // The widths must be known before the first line is built, so the entries are walked twice.
    // With "-h, --help" (10 characters) and "-v, --version" (13) the tag column is 14 wide. The
    // extra 1 leaves a blank after the longest tag.
    qsizetype tagWidth = 0;
    qsizetype typeWidth = 0;
    for (const auto& [tag, flag] : group.flags)
        tagWidth = std::max(tagWidth, tag.toString().size() + 1);
    for (const auto& [tag, option] : group.options) {
        tagWidth = std::max(tagWidth, tag.toString().size() + 1);
        typeWidth = std::max(typeWidth, option.type.size() + 1);
    }

    QString text;
    const auto addLine = [&](const Tag& tag, const QString& type, const QString& help) {
        text +=
            "  " + tag.toString().leftJustified(tagWidth) + type.leftJustified(typeWidth + 1) + help + u'\n';
    };
    for (const auto& [tag, flag] : group.flags)
        addLine(tag, {}, flag.help);
    for (const auto& [tag, option] : group.options)
        addLine(tag, option.type, option.help);
    return text;
}
