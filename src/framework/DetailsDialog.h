#pragma once

#include "framework/CustomDialog.h"

class QLabel;

/// A dialog that can keep a widget out of sight until the user follows a "details..." link.
class DetailsDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit DetailsDialog(QWidget* parent, Flags flags = {OkButton, CancelButton, Separator},
                           Qt::WindowFlags windowFlags = {});

    /// Takes @p widget over, in place of any earlier one, and puts it hidden at the end of the main layout.
    void setDetails(QWidget* widget);

public slots:
    void showDetails() { toggleDetails(true); }
    void hideDetails() { toggleDetails(false); }
    void toggleDetails(bool show);

private:
    void _setDetailsVisible(bool visible);

    QLabel* m_detailsLabel = nullptr;
    QWidget* m_details = nullptr;

    /// The size before the details were shown, which is the one to remember.
    QSize m_collapsedSize;
};
