#pragma once

#include "files/FileRecord.h"
#include "foundation/Counter.h"
#include "models/ListModel.h"

#include <QStringList>

/// A list of remembered files: name, directory and last access, then a column for each property that any
/// record has brought along. Invalid records are shown, but cannot be selected.
class FileRecordModel : public ListModel<FileRecord>, private Counter
{
    Q_OBJECT

public:
    enum Column
    {
        FileColumn,
        PathColumn,
        TimeColumn,
        FirstPropertyColumn
    };

    explicit FileRecordModel(QObject* parent = nullptr);

    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Returns the column that is headed @p title, or -1.
    [[nodiscard]] int findColumn(const QString& title) const;

protected:
    void _prepare(const FileRecord& record) override;
    void _sort(int column, Qt::SortOrder order) override;

private:
    [[nodiscard]] QVariant _text(const QModelIndex& index) const;
    [[nodiscard]] QString _numberedName(int row) const;

    int m_iconPropertyId;
    QStringList m_columnTitles;
};
