/*
 * Declares the model behind the option lists: its columns, its editing interface and the signals
 * that report an edit. Rows come from TreeModel, nested as OptionPair::isChild() tells.
 */
#pragma once

#include "foundation/Counter.h"
#include "models/TreeModel.h"
#include "options/lists/OptionPair.h"

/// Lists options with their values. An edit changes the row and is signalled; it reaches no option table.
class OptionModel : public TreeModel<OptionPair>, private Counter
{
    Q_OBJECT

public:
    // The values serve as column numbers and as bit positions in the views' masks: CURRENT and
    // VALUE together give 1U << 1 | 1U << 2, or 6. COLUMN_COUNT has to stay last.
    enum Column
    {
        NAME,
        CURRENT,
        VALUE,
        DEFAULT_VALUE,
        FLAGS,
        COLUMN_COUNT
    };

    explicit OptionModel(QObject* parent = nullptr);

    /// The model is read-only at first.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return COLUMN_COUNT; }
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // An edit made through setData() emits just one of these two, after dataChanged().
    void specialOptionModified(const OptionPair& pair);
    void optionModified(const OptionPair& pair);

protected:
    void _sort(int column, Qt::SortOrder order) override;

private:
    class SortFTor;

    bool m_readOnly = true;
};
