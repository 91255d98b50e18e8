#pragma once

#include "dialogs/print/BasePrintHelper.h"
#include "foundation/Counter.h"

#include <QMenuBar>

class QActionGroup;

namespace Print {

/// The menu bar of the print preview, which offers the orientation and the pages per sheet.
class OptionMenu : public QMenuBar, public Counter
{
    Q_OBJECT

public:
    explicit OptionMenu(QWidget* parent);

    /// These check an entry, and emit nothing.
    void setOrientation(QPageLayout::Orientation orientation);
    void setPageMode(BasePrintHelper::PageMode pageMode);

signals:
    void orientationChanged(QPageLayout::Orientation orientation);
    void pageModeChanged(BasePrintHelper::PageMode pageMode);

private:
    /// Adds a menu in which each entry stands for the value of its position. The first is checked.
    QActionGroup* _addChoice(const QString& title, const QStringList& entries);

    QActionGroup* m_orientations;
    QActionGroup* m_pageModes;
};

} // namespace Print
