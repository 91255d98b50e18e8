#pragma once

#include "files/FileRecord.h"

#include <QDomDocument>

/// A FileRecord that can be read from and written as a "record" element.
class XmlFileRecord : public FileRecord
{
public:
    class List;

    /// The names of elements that hold records.
    static inline const QString fileListTag = QStringLiteral("FileList");
    static inline const QString sessionFileListTag = QStringLiteral("SessionFileList");
    static inline const QString pathHistoryTag = QStringLiteral("PathHistory");

    explicit XmlFileRecord(const FileRecord& record) : FileRecord(record) {}
    explicit XmlFileRecord(const QDomElement& element);

    [[nodiscard]] QDomElement domElement(QDomDocument& document) const;
};

/// Records as the children of one element. A record without a file is neither read nor written.
class XmlFileRecord::List : public FileRecord::List
{
public:
    explicit List(const FileRecord::List& records) : FileRecord::List(records) {}
    explicit List(const QDomElement& element);

    /// Appends the list's element to @p document and returns it.
    QDomElement domElement(QDomDocument& document, const QString& tagName = fileListTag) const;
};
