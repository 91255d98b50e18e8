#pragma once

#include "files/BaseFileInfo.h"
#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QMutex>
#include <QThread>

#include <functional>

/// Lists, measures or copies files away from the main thread.
///
/// A run works on the settings that it finds when it begins, so the setters may be called at any
/// time; together with request(), its owner never has to wait.
class FileThread : public QThread, private Counter
{
    Q_OBJECT

public:
    enum Command
    {
        LIST = 0,           ///< One filesAvailable(), also for an empty or unreadable directory.
        LIST_RECURSIVE = 1, ///< One filesAvailable() for each directory of the tree, parents first.
        SIZE = 2,           ///< sizeAvailable() as the total of the tree grows.
        COPY = 4            ///< Copies to the destination, which must not exist.
    };

    /// Tells whether the first entry goes before the second.
    using Order = std::function<bool(const BaseFileInfo& first, const BaseFileInfo& second)>;

    explicit FileThread(QObject* parent = nullptr);

    /// Cuts a running walk short and waits for it.
    ~FileThread() override;

    void setCommand(Command command);
    void setFile(const File& file);
    void setDestination(const File& destination);
    /// Only File::ShowHidden and File::FollowLinks count.
    void setFlags(File::ListFlags flags);
    /// The order of a LIST, which spares the receiver a sort of 10,000 names; none leaves it unsorted. It is
    /// called in this thread.
    void setOrder(const Order& order);

    /// Starts a run: now, or when the current one has ended. Requests that wait make one run.
    void request();

    /// Whether the last run was a copy that failed, and the message of the last one that did.
    [[nodiscard]] bool hasError() const;
    [[nodiscard]] QString errorString() const;

signals:
    /// @p directory is spelled as it was set. The @p entries come unsorted unless an order is set, with
    /// absolute names and with their type flags and details read, so that the receiver need not touch the
    /// disk.
    void filesAvailable(const File& directory, const QList<BaseFileInfo>& entries);
    void sizeAvailable(qint64 size);

protected:
    void run() override;

private:
    struct Job
    {
        Command command = LIST;
        File::ListFlags flags;
        File file;
        File destination;
        Order order;
    };

    using Visitor = std::function<void(const File& directory, const QList<BaseFileInfo>& entries)>;

    [[nodiscard]] Job _takeJob();
    [[nodiscard]] QList<BaseFileInfo> _list(const File& directory, File::ListFlags flags,
                                            const Order& order = {}) const;
    void _walk(const File& directory, File::ListFlags flags, const Visitor& visit,
               File::List ancestors = {}) const;
    void _measureTree(const Job& job);
    void _copy(const Job& job);

    bool m_requestWaiting = false;

    mutable QMutex m_mutex; ///< Guards all below.
    Job m_job;
    bool m_error = false;
    QString m_errorString;
};
