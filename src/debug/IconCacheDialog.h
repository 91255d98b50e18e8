#pragma once

#include "debug/DiagnosticDialog.h"
#include "debug/IconCacheModel.h"

/// Lists the icons that have been looked up, and where they were found.
class IconCacheDialog : public DiagnosticDialog
{
    Q_OBJECT

public:
    explicit IconCacheDialog(QWidget* parent);

private:
    void _fillModel() override;

    IconCacheModel m_model;
};
