#pragma once

#include "foundation/Counter.h"
#include "widgets/ChoiceMenu.h"

/// Offers the places of a tool button's text. A style is a Qt::ToolButtonStyle, or systemDefault.
class ToolButtonStyleMenu : public ChoiceMenu, public Counter
{
    Q_OBJECT

public:
    static constexpr int systemDefault = -1;

    explicit ToolButtonStyleMenu(QWidget* parent = nullptr);

    /// Checks the entry of @p style, if there is one.
    void select(int style);

signals:
    void styleSelected(int style);
};
