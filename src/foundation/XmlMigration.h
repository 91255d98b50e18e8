#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"

/// Moves a file of an earlier version into the resource file that the option `RC_FILE` names.
class XmlMigration : private Counter
{
public:
    /// The old file is the one that the option @p optionName names, if it exists, else @p defaultFile.
    /// Its top element becomes the element @p tag.
    XmlMigration(const File& defaultFile, const QString& optionName, const QString& tag);

    /// Returns true when the content was moved and the old file removed. Does nothing once the resource
    /// file holds the tag.
    bool run() const;

private:
    bool _findXmlName() const;
    File _oldFile() const;

    File m_defaultFile;
    QString m_optionName;
    QString m_tag;
};
