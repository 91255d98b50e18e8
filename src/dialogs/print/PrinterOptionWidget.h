#pragma once

#include "dialogs/print/BasePrintHelper.h"
#include "foundation/Counter.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class QPushButton;

/// A page of a print dialog that offers the orientation, the pages per sheet and a preview.
/// It never changes the helper: the helper's owner connects the two signals to it.
class PrinterOptionWidget : public QWidget, public Counter
{
    Q_OBJECT

public:
    explicit PrinterOptionWidget(QWidget* parent = nullptr);

    /// Shows the settings of @p helper, which stays the caller's, and previews through it. It may be null.
    void setHelper(BasePrintHelper* helper);

    [[nodiscard]] QPageLayout::Orientation orientation() const;
    [[nodiscard]] BasePrintHelper::PageMode pageMode() const;

signals:
    void orientationChanged(QPageLayout::Orientation orientation);
    void pageModeChanged(BasePrintHelper::PageMode pageMode);

private slots:
    void _preview();

private:
    /// Adds a box of radio buttons, each with its position as its id. The first is checked.
    QButtonGroup* _addChoice(QBoxLayout& row, const QString& title, const QStringList& entries);

    QPointer<BasePrintHelper> m_helper;
    QButtonGroup* m_orientations;
    QButtonGroup* m_pageModes;
    QPushButton* m_previewButton;
};
