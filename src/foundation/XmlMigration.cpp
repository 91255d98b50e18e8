#include "foundation/XmlMigration.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/XmlDocument.h"

namespace {

File resourceFileName()
{
    return OptionStore::get().text("RC_FILE");
}

template <typename... Parts>
void report(int level, const Parts&... parts)
{
    DebugOutput::trace(level, "XmlMigration::run - ", parts...);
}

} // namespace

XmlMigration::XmlMigration(const File& defaultFile, const QString& optionName, const QString& tag)
    : Counter("XmlMigration"), m_defaultFile(defaultFile), m_optionName(optionName), m_tag(tag)
{}

bool XmlMigration::run() const
{
    DebugOutput::write("XmlMigration::run.\n");
    if (m_tag.isEmpty()) {
        report(1, "invalid option");
        return false;
    }
    if (_findXmlName()) {
        report(1, "found tag ", m_tag, " in resource file. Aborted.");
        return false;
    }

    const File oldFile = _oldFile();
    if (!oldFile.exists()) {
        // This is every new user's first start, and nothing to tell them about.
        report(1, "could not find old file ", oldFile, ". Aborted.");
        return false;
    }

    report(0, "reading ", oldFile);
    QFile source(oldFile);
    XmlDocument document;
    if (!ResourceFile::openForReading(source) || !document.setContent(&source)) {
        report(0, "could not read old file ", oldFile, ". Aborted.");
        return false;
    }

    QDomElement element = document.documentElement();
    report(0, "found element named: ", element.tagName());
    element.setTagName(m_tag);
    // The old file goes only once its content is in the resource file.
    if (ResourceFile resources(resourceFileName()); !resources.replace(element) || !resources.commit()) {
        report(0, "unable to write to ", resourceFileName(), ". Aborted.");
        return false;
    }
    if (!oldFile.remove()) {
        report(0, "unable to remove old file ", oldFile, '.');
        return false;
    }

    report(0, "succesfully performed migration.");
    return true;
}

bool XmlMigration::_findXmlName() const
{
    return ResourceFile(resourceFileName()).contains(m_tag);
}

File XmlMigration::_oldFile() const
{
    // An old file is removed in the end, so the resource file itself must never pass for one.
    const File named = OptionStore::get().options().value(m_optionName).text();
    return named.exists() && named.canonicalName() != resourceFileName().canonicalName() ? named
                                                                                         : m_defaultFile;
}
