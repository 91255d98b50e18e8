#pragma once

#include "models/ItemModel.h"

#include <QVariant>

class BaseFileInfo;

/// The columns of a list of files: what each shows and how it sorts, whatever the type of the records.
class FileInfoColumns
{
public:
    enum Column
    {
        FileColumn,
        PathColumn,
        SizeColumn,
        OwnerColumn,
        GroupColumn,
        PermissionsColumn,
        ModifiedColumn,
        ColumnCount
    };

    /// Puts the navigator first, then the folders, then the rest, in either order; within each group it
    /// compares the column's values, then the names. It neither allocates nor asks the file system.
    class SortFTor : public ItemModel::SortFTor
    {
    public:
        /// What the comparison looks at, found once for each record. It points into the record.
        struct Key
        {
            int group = 0;
            qint64 number = 0;
            QStringView text;
            QStringView name;
        };

        using ItemModel::SortFTor::SortFTor;

        [[nodiscard]] Key key(const BaseFileInfo& fileInfo) const;
        bool operator()(const Key& first, const Key& second) const;
        bool operator()(const BaseFileInfo& first, const BaseFileInfo& second) const
        {
            return (*this)(key(first), key(second));
        }
    };

protected:
    [[nodiscard]] static QVariant _cellData(const BaseFileInfo& fileInfo, int column, int role);
    [[nodiscard]] static QVariant _headerData(int column, int role);
};
