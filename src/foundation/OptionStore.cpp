#include "foundation/OptionStore.h"

#include "foundation/ResourceFile.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlOption.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

struct Store
{
    Store() { options.installDefaultOptions(); }

    Options options;
    XmlError error;
    File file;

    /// The table as this instance read it, none before it has: what differs from it now is what this
    /// instance changed.
    std::optional<Options> asRead;

    /// The file's options as this instance last read or wrote them: what differs from them in the file is
    /// what another instance changed.
    Options fileSynced;

    /// The options, and the special options, for which the file has the last word until this instance
    /// changes them: another instance changed them since.
    QSet<QString> stale;
    QSet<QString> staleSpecial;
};

Store& store()
{
    static Store instance;
    return instance;
}

void readOption(const XmlOption& stored, Options& options)
{
    const QString& name = stored.name();
    if (options.isSpecialOption(name)) {
        options.add(name, stored);
        return;
    }

    // Starting from the installed option keeps its default.
    Option option = options.options().value(name);
    option.setRaw(stored.raw()).setFlags(stored.flags()).setComments(stored.comments());
    options.set(name, option);
}

QDomElement optionsElement(const Options& options, QDomDocument& document)
{
    QDomElement element = document.createElement(XmlNames::options);
    const auto append = [&](const QString& name, const Option& option) {
        if (option.isStored() && option.isSet())
            element.appendChild(XmlOption(name, option).domElement(document));
    };

    for (const auto& [name, values] : options.specialOptions().asKeyValueRange()) {
        if (values.isEmpty())
            continue;
        QDomElement marker = document.createElement(XmlNames::specialOption);
        marker.setAttribute(XmlNames::value, name);
        element.appendChild(marker);
    }

    for (const auto& [name, values] : options.specialOptions().asKeyValueRange()) {
        for (const Option& option : values)
            append(name, option);
    }

    for (const auto& [name, option] : options.options().asKeyValueRange()) {
        if (!option.isDefault())
            append(name, option);
    }
    return element;
}

/// Tells whether @p source holds something to be stored that @p target lacks.
bool hasMore(const Options& source, const Options& target)
{
    for (const auto& [name, values] : source.specialOptions().asKeyValueRange()) {
        if (!values.isEmpty() && !target.isSpecialOption(name))
            return true;

        const Option::List others = target.specialOptions(name);
        const auto isMissing = [&](const Option& value) {
            return value.isStored() && !others.contains(value);
        };
        if (std::ranges::any_of(values, isMissing))
            return true;
    }

    for (const auto& [name, option] : source.options().asKeyValueRange()) {
        if (option.isStored() &&
            (target.contains(name) ? target.option(name) != option : !option.isDefault()))
            return true;
    }
    return false;
}

/// Returns @p stale, and the names that @p namesOf tells of each of the @p tables.
template <typename NamesOf>
QSet<QString> namesIn(const QSet<QString>& stale, std::initializer_list<const Options*> tables,
                      NamesOf namesOf)
{
    QSet<QString> names = stale;
    for (const Options* table : tables) {
        for (const QString& name : namesOf(*table))
            names.insert(name);
    }
    return names;
}

/// Takes into @p result the plain options that another instance changed in the file, where this one has left
/// them as it read them.
void takeTheirOptions(Options& result, const Options& ours, const Options& theirs)
{
    const Options& asRead = *store().asRead;
    const Options& fileSynced = store().fileSynced;
    QSet<QString>& stale = store().stale;
    const auto optionsOf = [](const Options& table) { return table.options().keys(); };
    for (const QString& name : namesIn(stale, {&theirs, &fileSynced}, optionsOf)) {
        const auto isChanged = [&](const Options& now, const Options& then) {
            return now.contains(name) != then.contains(name) ||
                   (now.contains(name) && now.option(name) != then.option(name));
        };
        if (isChanged(ours, asRead)) {
            stale.remove(name);
            continue;
        }
        if (!isChanged(theirs, fileSynced) && !stale.contains(name))
            continue;
        stale.insert(name);
        Option option = result.options().value(name);
        if (theirs.contains(name)) {
            const Option stored = theirs.option(name);
            option.setRaw(stored.raw()).setFlags(stored.flags()).setComments(stored.comments());
        } else {
            option.restoreDefault();
        }
        result.set(name, option);
    }
}

/// The same for the special options, whose lists are taken whole.
void takeTheirSpecialOptions(Options& result, const Options& ours, const Options& theirs)
{
    const Options& asRead = *store().asRead;
    const Options& fileSynced = store().fileSynced;
    QSet<QString>& stale = store().staleSpecial;
    const auto specialOptionsOf = [](const Options& table) { return table.specialOptions().keys(); };
    for (const QString& name : namesIn(stale, {&theirs, &fileSynced}, specialOptionsOf)) {
        if (ours.specialOptions(name) != asRead.specialOptions(name)) {
            stale.remove(name);
            continue;
        }
        if (theirs.specialOptions(name) == fileSynced.specialOptions(name) && !stale.contains(name))
            continue;
        stale.insert(name);
        result.clearSpecialOptions(name);
        for (const Option& option : theirs.specialOptions(name))
            result.add(name, option);
    }
}

/// Returns the options to be written: @p ours, but with what another instance changed in the file, where
/// this one has left the option as it read it. Where both changed an option, the one that writes last has the
/// last word.
Options merged(const Options& ours, const Options& theirs)
{
    Options result = ours;
    if (store().asRead) {
        takeTheirOptions(result, ours, theirs);
        takeTheirSpecialOptions(result, ours, theirs);
    }
    return result;
}

} // namespace

Options& OptionStore::get()
{
    return store().options;
}

File OptionStore::file()
{
    return store().file;
}

void OptionStore::setFile(const File& file)
{
    if (file != store().file) {
        store().asRead.reset();
        store().stale.clear();
        store().staleSpecial.clear();
    }
    store().file = file;
    if (file.localName().startsWith(u'.'))
        file.setHidden();
}

bool OptionStore::read()
{
    ResourceFile resources(file());
    const QDomElement element = resources.read(XmlNames::options);
    store().error = resources.error();
    const bool found = readOptions(element, get());
    store().asRead = get();
    store().fileSynced = Options();
    readOptions(element, store().fileSynced);
    store().stale.clear();
    store().staleSpecial.clear();
    return found;
}

XmlError OptionStore::error()
{
    return store().error;
}

bool OptionStore::write()
{
    return _write(false);
}

bool OptionStore::writeInBackground()
{
    return _write(true);
}

bool OptionStore::_write(bool inBackground)
{
    if (file().isEmpty())
        return false;

    // Another instance may have written the file since this one read it.
    ResourceFile resources(file());
    Options stored;
    readOptions(resources.read(XmlNames::options), stored);
    const Options written = merged(get(), stored);
    if (differs(written, stored)) {
        QDomDocument document;
        const QDomElement element = optionsElement(written, document);
        if (!resources.replace(element))
            return false;
        stored = Options();
        readOptions(element, stored);
    }
    store().fileSynced = stored;

    // The others have handed over their elements by now, at the end as in a dialog.
    return inBackground ? resources.commitInBackground() : resources.commit();
}

bool OptionStore::readOptions(const QDomElement& element, Options& options)
{
    for (const QDomElement& child : childElements(element)) {
        if (child.tagName() == XmlNames::option) {
            readOption(XmlOption(child), options);
        } else if (child.tagName() == XmlNames::specialOption) {
            if (const QString name = child.attribute(XmlNames::value); !name.isEmpty())
                options.keep(name);
        }
    }
    return !element.isNull();
}

bool OptionStore::differs(const Options& first, const Options& second)
{
    return hasMore(first, second) || hasMore(second, first);
}
