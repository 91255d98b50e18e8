#pragma once

#include "framework/MessageDialog.h"

/// A notice with one "Close" button.
class InformationDialog : public MessageDialog
{
    Q_OBJECT

public:
    explicit InformationDialog(QWidget* parent, const QString& text = {});
};
