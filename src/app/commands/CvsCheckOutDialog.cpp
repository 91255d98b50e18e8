/*
 * Collects a root, module names and an optional local name. Each edit of the modules runs
 * _checkModules(), which offers the local name for a single module only, and then decides whether
 * OK is enabled.
 */
#include "app/commands/CvsCheckOutDialog.h"

#include "foundation/DebugOutput.h"
#include "text/AnimatedLineEditor.h"

#include <QCheckBox>
#include <QLabel>

namespace {

/// A root names a method, a user, a host and a path.
constexpr int usualRootLength = 60;

} // namespace

CvsCheckOutDialog::CvsCheckOutDialog(QWidget* parent)
    : CustomDialog(parent),
      m_rootEditor(new AnimatedLineEditor(this)),
      m_modulesEditor(new AnimatedLineEditor(this)),
      m_localNameBox(new QCheckBox(tr("Use a different name for the local directory"), this)),
      m_localNameEditor(new AnimatedLineEditor(this))
{
    DebugOutput::write("CvsCheckOutDialog::CvsCheckOutDialog.\n");

    mainLayout()->addWidget(new QLabel(tr("CVS Root directory:"), this));
    mainLayout()->addWidget(m_rootEditor);
    mainLayout()->addWidget(new QLabel(tr("Module names (use \",\" to separate modules):"), this));
    mainLayout()->addWidget(m_modulesEditor);
    mainLayout()->addWidget(m_localNameBox);
    mainLayout()->addWidget(m_localNameEditor);
    mainLayout()->addStretch();

    m_rootEditor->setMinimumWidth(usualRootLength * fontMetrics().averageCharWidth());
    m_rootEditor->setFocus();
    m_localNameEditor->setEnabled(false);
    connect(m_localNameBox, &QCheckBox::toggled, m_localNameEditor, &QWidget::setEnabled);
    connect(m_modulesEditor, &QLineEdit::textChanged, this, &CvsCheckOutDialog::_checkModules);

    // cvs would have nothing to check out.
    okButton()->setEnabled(false);
    // Judges the parsed names, not the raw text: " , " holds no module, so OK stays disabled.
    connect(m_modulesEditor, &QLineEdit::textChanged, okButton(),
            [this] { okButton()->setEnabled(!modules().isEmpty()); });
    adjustSize();
}

QString CvsCheckOutDialog::root() const
{
    return m_rootEditor->text();
}

void CvsCheckOutDialog::setRoot(const QString& root)
{
    m_rootEditor->setText(root);
}

// " a, ,b" gives "a" and "b".
QStringList CvsCheckOutDialog::modules() const
{
    QStringList names;
    for (const QString& part : m_modulesEditor->text().split(',')) {
        if (const QString name = part.trimmed(); !name.isEmpty())
            names << name;
    }
    return names;
}

// Also empty for several modules, because _checkModules() unchecks the box then.
QString CvsCheckOutDialog::localName() const
{
    return m_localNameBox->isChecked() ? m_localNameEditor->text() : QString();
}

// The enabled state of the box tells which case applied before. With "a" and the box checked,
// typing "a,b" stores the check, clears it and disables the box; going back to "a" restores it.
void CvsCheckOutDialog::_checkModules(const QString& text)
{
    const bool single = !text.contains(',');
    // Further typing in the same case must stop here: at "a,bc" the box is already unchecked, and
    // storing that would lose the user's choice.
    if (single == m_localNameBox->isEnabled())
        return;

    if (!single)
        m_localNameWasChecked = m_localNameBox->isChecked();
    // Toggling the box also enables or disables the name editor through the connection made in the
    // constructor.
    m_localNameBox->setChecked(single && m_localNameWasChecked);
    m_localNameBox->setEnabled(single);
}
