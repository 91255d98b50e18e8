#pragma once

#include "cvs/parsers/OutputParser.h"

#include <QSet>

#include <memory>

/// Reads the output of `cvs status -l`, in which each file has a line such as
/// "File: main.c           \tStatus: Needs Merge".
///
/// cvs fills a short name up with blanks, so "mod" and "mod " look alike there. Such a line goes to a
/// name that the directory's entries hold and that has not been reported yet, the shortest first, as
/// cvs names the files in the byte order of their names.
class StatusParser : public OutputParser
{
public:
    /// @p entries are the names that cvs knows in @p directory; null stands for none.
    StatusParser(const File& directory, std::shared_ptr<const QSet<QString>> entries);

private:
    void _parseLine(const QString& line, Report& report) override;
    [[nodiscard]] QString _unpadded(QStringView name, qsizetype blanks) const;

    File m_directory;
    std::shared_ptr<const QSet<QString>> m_entries;
    /// Without their trailing blanks, the entries that end in one: only those share their line with another.
    QSet<QString> m_padded;
    QSet<QString> m_reported; ///< Those of the entries with a form in m_padded that have had their line.
};
