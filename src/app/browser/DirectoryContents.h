#pragma once

#include "cvs/FileInfoCache.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

/// The rows of the directory that the browser shows, merged from three sources: listings of the disk,
/// remembered statuses, and the answers of cvs.
///
/// There is one row for each name. Only rows that really change are announced, and the answers of cvs,
/// which come one file at a time, are gathered for a moment first.
class DirectoryContents : public QObject
{
    Q_OBJECT

public:
    explicit DirectoryContents(QObject* parent = nullptr);

    [[nodiscard]] const File& directory() const { return m_directory; }

    /// Starts over without rows, and without announcing that. @p directory is absolute and clean.
    void setDirectory(const File& directory);

    /// Takes what the disk holds now, with the remembered statuses if the directory @p isWorkingCopy. A long
    /// listing is announced in parts, the first at once, each of the others in a turn of the event loop.
    void setListing(const QList<BaseFileInfo>& entries, bool isWorkingCopy);

    /// Takes answers of cvs. Those about other directories are only remembered.
    void addStatuses(const FileInfo::List& records);

    /// Call this when cvs has been asked about the whole directory. It says nothing about files that are
    /// none of its business, so those that it has not named since the last listing lose their status, unless
    /// @p isUnderCvs, and their row, unless they were listed.
    void dropUnconfirmed(const std::function<bool(const File&)>& isUnderCvs);

    /// Tells whether the file of a row was there when last looked at.
    [[nodiscard]] bool exists(const File& file) const;

    /// The latest status of each file, in all directories seen.
    [[nodiscard]] FileInfoCache& cache() { return m_cache; }

signals:
    /// Remove @p removed, then add @p changed, each in place of an equal row if there is one.
    void rowsChanged(const FileInfo::List& removed, const FileInfo::List& changed);

private:
    struct Row
    {
        FileInfo record;
        bool listed = false; ///< Otherwise only cvs knows of the file: it is missing, or hidden.
        bool exists = false;
        bool confirmed = false; ///< cvs has named the file since the last listing.
    };

    [[nodiscard]] FileInfo::Status _rememberedStatus(const FileInfo& record) const;
    /// Takes up to @p count more entries of the listing, and announces them.
    void _takeListing(qsizetype count);
    void _addStatus(FileInfo answer);
    static void _shareName(FileInfo& answer, const FileInfo& row);
    void _setRow(Row row);
    void _removeRow(const File& file);
    void _announce();

    File m_directory;
    QHash<QString, Row> m_rows;
    FileInfoCache m_cache;

    FileInfo::List m_removed;
    QSet<QString> m_changed;
    QList<QString> m_changeOrder; ///< Each of m_changed in the order it came, and some that have gone since.
    QTimer m_batchTimer;

    QList<BaseFileInfo> m_listing; ///< The latest listing, until all of it has been taken.
    qsizetype m_listed = 0;        ///< The entries of it taken so far.
    bool m_isListing = false;      ///< Not all of it has been taken.
    bool m_isWorkingCopy = false;
    QSet<QString> m_stale; ///< Files of rows that the listing has not named so far.
    QTimer m_listingTimer;
};
