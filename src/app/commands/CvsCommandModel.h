/*
 * Declares a three-column table model over a list of commands, with slots that let signals add and
 * remove rows.
 */
#pragma once

#include "cvs/CvsCommand.h"
#include "foundation/Counter.h"
#include "models/ListModel.h"

/// The cvs commands that wait or run, in the order in which they were queued.
class CvsCommandModel : public ListModel<CvsCommand>, private Counter
{
    Q_OBJECT

public:
    enum Column
    {
        // The values index the titles in headerData(), so both must change together.
        ID,
        COMMAND,
        PATH,
        // Stays last: counting from 0, it equals the number of columns, here 3.
        COLUMN_COUNT
    };

    explicit CvsCommandModel(QObject* parent = nullptr);

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return COLUMN_COUNT; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

public slots:
    void add(const CvsCommand& command);
    void remove(const CvsCommand& command);

protected:
    // Empty on purpose: a request to sort leaves the commands in queue order.
    void _sort(int, Qt::SortOrder) override {}

private slots:
    void _updateConfiguration();
};
