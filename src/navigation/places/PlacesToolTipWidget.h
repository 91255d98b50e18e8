#pragma once

#include "navigation/tips/FileToolTip.h"

/// The tool tip of an entry of the places panel: its icon, label, path, time, owner and permissions.
class PlacesToolTipWidget : public FileToolTip
{
    Q_OBJECT

public:
    explicit PlacesToolTipWidget(QWidget* parent);

    /// Fills the tip without showing it.
    void setFileInfo(const QString& title, const BaseFileInfo& fileInfo, const QIcon& icon = {});
};
