#include "foundation/OptionStore.h"

#include "foundation/ResourceFile.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlOption.h"

#include <algorithm>

namespace {

struct Store
{
    Store() { options.installDefaultOptions(); }

    Options options;
    XmlError error;
    File file;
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
    store().file = file;
    if (file.localName().startsWith(u'.'))
        file.setHidden();
}

bool OptionStore::read()
{
    ResourceFile resources(file());
    const QDomElement element = resources.read(XmlNames::options);
    store().error = resources.error();
    return readOptions(element, get());
}

XmlError OptionStore::error()
{
    return store().error;
}

bool OptionStore::write()
{
    if (file().isEmpty())
        return false;

    ResourceFile resources(file());
    Options stored;
    readOptions(resources.read(XmlNames::options), stored);
    if (QDomDocument document; differs(get(), stored) && !resources.replace(optionsElement(get(), document)))
        return false;

    // The others have handed over their elements by now, at the end as in a dialog.
    return resources.commit();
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
