#pragma once

#include "navigation/tips/FileToolTip.h"

/// The tool tip of a file in a list: its icon, name, type, size, time, owner and permissions.
class BaseFileInfoToolTipWidget : public FileToolTip
{
    Q_OBJECT

public:
    explicit BaseFileInfoToolTipWidget(QWidget* parent);

    /// Fills the tip without showing it.
    void setFileInfo(const BaseFileInfo& fileInfo, const QIcon& icon = {});
};
