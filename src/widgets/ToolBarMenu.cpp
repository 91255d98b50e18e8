#include "widgets/ToolBarMenu.h"

#include "foundation/DebugOutput.h"

ToolBarMenu::ToolBarMenu(QWidget* parent)
    : QMenu(parent),
      Counter("ToolBarMenu"),
      m_toolButtonStyleMenu(new ToolButtonStyleMenu(this)),
      m_iconSizeMenu(new IconSizeMenu(this))
{
    DebugOutput::write("ToolBarMenu::ToolBarMenu.\n");
    setAttribute(Qt::WA_DeleteOnClose);
    addMenu(m_toolButtonStyleMenu);
    addMenu(m_iconSizeMenu);
    ensurePolished();
}

ToolBarMenu::~ToolBarMenu()
{
    DebugOutput::write("ToolBarMenu::~ToolBarMenu.\n");
}
