#pragma once

#include "cvs/parsers/OutputParser.h"

#include <QSet>

#include <memory>
#include <optional>

/// Reads the output of `cvs status -l`, in which each file has a line such as
/// "File: main.c           \tStatus: Needs Merge", and a little below it its history's path in the
/// repository, if it has one.
///
/// cvs fills a short name up with blanks, so "mod" and "mod " look alike there. Such a line goes to the
/// name that the history's path gives; without one, to the first operand of that form not yet reported,
/// as cvs names its operands in the order given, or, for a whole directory, to the shortest name of the
/// entries not yet reported, as cvs then names the files in the byte order of their names.
class StatusParser : public OutputParser
{
public:
    /// @p entries are the names that cvs knows in @p directory, or at least those of them that read alike
    /// once their trailing blanks are gone, null standing for none; @p operands are the names that cvs was
    /// given, in their order.
    StatusParser(const File& directory, std::shared_ptr<const QSet<QString>> entries,
                 const QStringList& operands = {});

private:
    /// A line of a name that another shares, until the lines below it have told which it is.
    struct Pending
    {
        QString name; ///< Without its padding.
        qsizetype blanks = 0;
        QString statusText;
    };

    void _parseLine(const QString& line, Report& report) override;
    void _parseEnd(Report& report) override;

    void _report(const QString& name, QStringView statusText, Report& report);
    /// Reports the pending line, as the file named @p fromRepository if that fits it.
    void _settle(const QString& fromRepository, Report& report);
    [[nodiscard]] QString _unpadded(const Pending& line) const;
    [[nodiscard]] bool _isAmbiguous(QStringView name) const;

    File m_directory;
    std::shared_ptr<const QSet<QString>> m_entries;
    /// Without their trailing blanks, the entries and operands that end in one: only those share their line
    /// with another.
    QSet<QString> m_padded;
    /// Those of the operands with a form in m_padded, in their order; empty when cvs was given none.
    QStringList m_lookalikeOperands;
    bool m_hasOperands = false;
    QSet<QString> m_reported; ///< Those of the names with a form in m_padded that have had their line.
    std::optional<Pending> m_pending;
};
