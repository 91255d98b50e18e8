#pragma once

#include "foundation/Counter.h"
#include "widgets/IconSizeMenu.h"
#include "widgets/ToolButtonStyleMenu.h"

#include <QMenu>

/// The context menu of tool bars, which offers text position and icon size.
/// It deletes itself when it closes.
class ToolBarMenu : public QMenu, public Counter
{
    Q_OBJECT

public:
    explicit ToolBarMenu(QWidget* parent = nullptr);
    ~ToolBarMenu() override;

    [[nodiscard]] ToolButtonStyleMenu& toolButtonStyleMenu() const { return *m_toolButtonStyleMenu; }
    [[nodiscard]] IconSizeMenu& iconSizeMenu() const { return *m_iconSizeMenu; }

private:
    ToolButtonStyleMenu* m_toolButtonStyleMenu;
    IconSizeMenu* m_iconSizeMenu;
};
