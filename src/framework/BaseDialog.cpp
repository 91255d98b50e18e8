/*
 * Gives dialogs a remembered size and helpers that place them. Once setOptionName() has named the
 * stored size, both size hints prefer it, and the centring methods use the hint for a dialog that
 * was not given a size. The option name therefore has to be set before centring if the stored size
 * is to count.
 */
#include "framework/BaseDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/Util.h"
#include "widgets/QtUtil.h"

BaseDialog::BaseDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_monitor(this), m_restorer(this)
{
    DebugOutput::write("BaseDialog::BaseDialog.\n");
    setSizeGripEnabled(false);
}

BaseDialog::~BaseDialog()
{
    DebugOutput::write("BaseDialog::~BaseDialog.\n");
}

BaseDialog& BaseDialog::setWindowTitle(const QString& title)
{
    DebugOutput::write("BaseDialog::setWindowTitle.\n");
    QDialog::setWindowTitle(Util::windowTitle(title));
    return *this;
}

void BaseDialog::setOptionName(const QString& name)
{
    m_monitor.setOptionName(name);
    m_monitor.restoreSize();
}

QSize BaseDialog::sizeHint() const
{
    const QSize stored = m_monitor.sizeHint();
    return stored.isValid() ? stored : QDialog::sizeHint();
}

QSize BaseDialog::minimumSizeHint() const
{
    const QSize stored = m_monitor.sizeHint();
    return stored.isValid() ? stored : QDialog::minimumSizeHint();
}

QSize BaseDialog::_expectedSize() const
{
    // Qt sets WA_Resized once a size was given explicitly. Before that, size() of a dialog not yet
    // shown is just a default of Qt, and centring by it would miss the middle.
    return testAttribute(Qt::WA_Resized) ? size() : sizeHint();
}

BaseDialog& BaseDialog::centerOnPointer()
{
    DebugOutput::write("BaseDialog::centerOnPointer");
    move(QtUtil::centerOnPointer(_expectedSize()));
    return *this;
}

BaseDialog& BaseDialog::centerOnDesktop()
{
    DebugOutput::write("BaseDialog::centerOnDesktop");
    move(QtUtil::centerOnDesktop(_expectedSize()));
    return *this;
}

BaseDialog& BaseDialog::centerOnWidget(QWidget* widget)
{
    DebugOutput::write("BaseDialog::centerOnWidget");
    move(QtUtil::centerOnWidget(_expectedSize(), widget));
    return *this;
}

BaseDialog& BaseDialog::centerOnParent()
{
    // Without a parent, this passes null on.
    return centerOnWidget(parentWidget());
}

BaseDialog& BaseDialog::uniconify()
{
    DebugOutput::write("BaseDialog::uniconify");
    m_restorer.uniconify();
    return *this;
}

void BaseDialog::toggleSticky(bool)
{
    DebugOutput::write("BaseDialog::toggleSticky.\n");
}
