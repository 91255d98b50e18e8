#pragma once

#include "files/BaseFileInfo.h"
#include "models/ListModel.h"
#include "navigation/FileInfoColumns.h"

#include <QIcon>

#include <concepts>

/// A flat model of file records, in the seven columns of FileInfoColumns. A concrete model supplies the
/// icons.
template <std::derived_from<BaseFileInfo> T>
class BaseFileInfoModel : public ListModel<T>, public FileInfoColumns
{
public:
    explicit BaseFileInfoModel(QObject* parent = nullptr) : ListModel<T>(parent) {}

    /// Says whether the first column carries an icon. It does at first.
    void setShowIcons(bool show) { m_showIcons = show; }

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return ColumnCount; }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!this->contains(index))
            return {};
        if (role == Qt::DecorationRole)
            return m_showIcons && index.column() == FileColumn ? QVariant(_icon(index)) : QVariant();
        // A colour of its own would keep a disabled row from looking disabled.
        if (role == Qt::ForegroundRole && !this->flags(index).testFlag(Qt::ItemIsEnabled))
            return {};
        return _cellData(this->valueAt(index), index.column(), role);
    }

    [[nodiscard]] QVariant headerData(int section, Qt::Orientation, int role = Qt::DisplayRole) const override
    {
        return _headerData(section, role);
    }

protected:
    void _sort(int column, Qt::SortOrder order) override
    {
        this->_sortValues(FileInfoColumns::SortFTor(column, order));
    }

    [[nodiscard]] virtual QIcon _icon(const QModelIndex& index) const = 0;

private:
    bool m_showIcons = true;
};
