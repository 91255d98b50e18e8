#pragma once

#include "framework/CustomDialog.h"
#include "options/widgets/OptionWidgetList.h"

/// Chooses the icon theme. It applies nothing itself, but serves a configuration dialog as one option widget.
class IconThemeDialog : public CustomDialog, public OptionWidgetList
{
    Q_OBJECT

public:
    explicit IconThemeDialog(QWidget* parent);

signals:
    void modified();
};
