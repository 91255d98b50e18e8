#pragma once

#include "cvs/Revision.h"
#include "foundation/Counter.h"
#include "foundation/File.h"
#include "models/ListModel.h"

/// A revision, and the file that it belongs to.
struct RevisionPair
{
    File file;
    Revision revision;

    bool operator==(const RevisionPair&) const = default;
    [[nodiscard]] const QString& hashKey() const { return file; }
};

/// The revisions of many files, one a row.
class RevisionCacheModel : public ListModel<RevisionPair>, private Counter
{
    Q_OBJECT

public:
    enum Column
    {
        FILE,
        PATH,
        REVISION,
        DATE,
        AUTHOR,
        COLUMN_COUNT
    };

    /// Compares dates by their time, and everything else by its text.
    class SortFTor : public ItemModel::SortFTor
    {
    public:
        using ItemModel::SortFTor::SortFTor;
        bool operator()(const RevisionPair& first, const RevisionPair& second) const;
    };

    explicit RevisionCacheModel(QObject* parent = nullptr);

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return COLUMN_COUNT; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

protected:
    void _sort(int column, Qt::SortOrder order) override { _sortValues(SortFTor(column, order)); }
};
