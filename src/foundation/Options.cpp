/*
 * Keeps plain and special options in two maps and decides when a value also becomes its own
 * default. The setters and add() pass what they store through _applyDefaultRule(), and
 * restoreDefaults() later relies on the defaults recorded there. A special name has to be declared
 * with keep() or clearSpecialOptions() before add() accepts values for it. Single plain options
 * are read through _find(), which hands out copies.
 */
#include "foundation/Options.h"

#include "foundation/Console.h"
#include "foundation/DebugOutput.h"

#include <algorithm>
#include <utility>

void Options::installDefaultOptions()
{
    // Until this is switched off again, each value below is recorded as its own default too.
    setAutoDefault(true);

    // Has to come first, as add() refuses a name that is not declared.
    keep("PIXMAP_PATH");
    // With an empty list, the first path becomes the current one, and its default flags record
    // that.
    for (const char* path : {":/icons/32x32", ":/icons/48x48", ":/icons/64x64", ":/icons/128x128"})
        add("PIXMAP_PATH", Option(path));

    set("DEBUG_LEVEL", 0);
    set("SORT_FILES_BY_DATE", false);

    // Style, fonts and icons
    set("FORCE_PLASTIQUE_STYLE", false);
    set("USE_SYSTEM_FONT", true);
    set("FIXED_FONT_NAME", "Sans");
    set("FONT_NAME", "Sans");
    set("TOOLBUTTON_ICON_SIZE", 0);
    set("TOOLBUTTON_TEXT_POSITION", -1);
    set("USE_ICON_THEME", false);
    set("ICON_THEME", "zephra");
    set("ICON_THEME_PATH", "/usr/share/icons");

    // Text editors
    set("TAB_EMULATION", true);
    set("TAB_SIZE", 2);
    set("WRAP_TEXT", false);
    set("SHOW_LINE_NUMBERS", false);
    set("AUTOHIDE_CURSOR", true);
    set("AUTOHIDE_CURSOR_DELAY", 5);
    set("HIGHLIGHT_PARAGRAPH", true);
    set("HIGHLIGHT_COLOR", QColor("#fffdd4"));
    set("MARGIN_FOREGROUND", QColor("#136872"));
    set("MARGIN_BACKGROUND", QColor("#ecffec"));
    set("BOX_SELECTION_ALPHA", 20);
    set("SPELLCHECK_DISABLED_DICTIONARIES", " ");
    set("SPELLCHECK_DISABLED_FILTERS", " ");

    // Lists
    set("USE_ALTERNATE_COLOR", false);
    set("USE_SELECTED_COLUMN_COLOR", true);
    set("LIST_ICON_SIZE", 24);
    set("LIST_ITEM_MARGIN", 0);

    // Animations
    set("ANIMATION_FRAMES", "1000");
    set("SMOOTH_TRANSITION_ENABLED", true);
    set("SMOOTH_TRANSITION_DURATION", 300);
    set("SMOOTH_SCROLLING_ENABLED", true);
    set("SMOOTH_SCROLLING_DURATION", 100);

    // Windows
    set("FLOATABLE_DOCK_WIDGETS_ENABLED", false);
    set("HELP_DIALOG_WIDTH", 750);
    set("HELP_DIALOG_HEIGHT", 500);
    set("PREFERENCE_DIALOG_WIDTH", 600);
    set("PREFERENCE_DIALOG_HEIGHT", 500);

    setAutoDefault(false);
}

void Options::restoreDefaults()
{
    for (Option& option : m_options) {
        // A default of one blank still counts, as it is not empty.
        if (!option.defaultValue().isEmpty())
            option.restoreDefault();
    }

    // Each list is emptied first and refilled through add(), which settles the current value anew.
    // With 48x48 chosen, the list is 48, 32, 64, 128: 48 goes in first and becomes current, then
    // 32, whose default flags include CURRENT, takes over, giving 32, 48, 64, 128.
    for (const QString& name : m_specialOptions.keys()) {
        for (Option& option : std::exchange(m_specialOptions[name], {})) {
            if (!option.defaultValue().isEmpty())
                add(name, option.restoreDefault());
        }
    }
}

void Options::set(const QString& name, const Option& option, bool alsoDefault)
{
    DebugOutput::trace(1, "Options::set - name: ", name);
    _applyDefaultRule(*m_options.insert(name, option), alsoDefault);
}

void Options::setRaw(const QString& name, const QByteArray& value, bool alsoDefault)
{
    // An existing option keeps its flags, comments and default; a missing one is created with an
    // empty default.
    _applyDefaultRule(m_options[name].setRaw(value), alsoDefault);
}

void Options::setRaw(const QString& name, const QString& value, bool alsoDefault)
{
    setRaw(name, value.toUtf8(), alsoDefault);
}

void Options::setRaw(const QString& name, const char* value, bool alsoDefault)
{
    setRaw(name, QByteArray(value), alsoDefault);
}

void Options::keep(const QString& name)
{
    // Without this check, a second call would wipe the values.
    if (!isSpecialOption(name))
        clearSpecialOptions(name);
}

bool Options::add(const QString& name, const Option& option, bool alsoDefault)
{
    DebugOutput::trace(1, "Options::add - name: ", name);
    if (!isSpecialOption(name)) {
        Console::print("Options::add - invalid option: " + name + u'\n');
        return false;
    }

    Option::List& values = m_specialOptions[name];
    Option added = option;
    if (values.isEmpty())
        added.setCurrent(true);
    _applyDefaultRule(added, alsoDefault);
    if (values.contains(added))
        return false;

    if (added.isCurrent()) {
        // Must precede the update below, or a matching entry would lose the mark it has just been
        // given.
        for (Option& value : values)
            value.setCurrent(false);
    }

    // A match takes over only the flags; its own default and comments stay.
    if (const auto same = std::ranges::find_if(values, Option::SameValueFTor(added)); same != values.end())
        same->setFlags(added.flags());
    else
        values.append(added);

    // Stable, so the others keep their order: making 64 current in 32, 48, 64 gives 64, 32, 48.
    std::stable_sort(values.begin(), values.end(), Option::HasFlagFTor(Option::CURRENT));
    return true;
}

void Options::clearSpecialOptions(const QString& name)
{
    m_specialOptions.insert(name, {});
}

bool Options::operator==(const Options& other) const
{
    DebugOutput::write("Options::operator ==.\n");
    return m_options == other.m_options && m_specialOptions == other.m_specialOptions;
}

// An unknown name yields an empty option, which reads as 0 or false, and is not added to the
// table.
Option Options::_find(const QString& name) const
{
    if (const auto found = m_options.find(name); found != m_options.end())
        return *found;

    DebugOutput::trace(0, "Options::_find - invalid option: ", name);
    return {};
}

void Options::_applyDefaultRule(Option& option, bool alsoDefault) const
{
    if (alsoDefault || m_autoDefault)
        option.setDefault();
}

QTextStream& operator<<(QTextStream& stream, const Options& options)
{
    for (const auto& [name, option] : options.options().asKeyValueRange())
        stream << "  " << name << ':' << option << '\n';

    for (const auto& [name, values] : options.specialOptions().asKeyValueRange()) {
        for (const Option& option : values) {
            if (option.isStored() && option.isSet())
                stream << "  " << name << ':' << option << '\n';
        }
    }
    return stream << Qt::endl;
}
