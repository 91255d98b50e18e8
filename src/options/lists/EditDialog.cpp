/*
 * Asks for a text or a colour with one of three fields, chosen by the constructor, and a check box
 * below it. Whatever the field, m_editor points to its line edit, while m_colorDisplay is set only
 * for colours and decides how values are read and written.
 */
#include "options/lists/EditDialog.h"

#include "text/AnimatedLineEditor.h"
#include "text/BrowsedLineEditor.h"
#include "text/ColorDisplay.h"
#include "widgets/Color.h"

EditDialog::EditDialog(QWidget* parent, bool browsable, QFileDialog::FileMode fileMode) : CustomDialog(parent)
{
    if (browsable) {
        auto* browser = new BrowsedLineEditor(this);
        browser->setFileMode(fileMode);
        // _layOut() gives m_editor the focus, so it has to be set first.
        m_editor = browser->editor();
        _layOut(browser);
    } else {
        m_editor = new AnimatedLineEditor(this);
        _layOut(m_editor);
    }
}

EditDialog::EditDialog(QWidget* parent) : CustomDialog(parent), m_colorDisplay(new ColorDisplay(this))
{
    m_editor = m_colorDisplay->editor();
    _layOut(m_colorDisplay);
}

QByteArray EditDialog::value() const
{
    if (!m_colorDisplay)
        return m_editor->text().toUtf8();

    const QColor color = m_colorDisplay->color();
    // The colour goes through an Option, so that its bytes have the form in which options store
    // colours.
    return color.isValid() ? Option().set(color).raw() : QByteArray();
}

void EditDialog::setValue(const Option& option)
{
    if (m_colorDisplay)
        m_colorDisplay->setColor(option.get<QColor>());
    else
        m_editor->setText(option.text());
}

void EditDialog::_layOut(QWidget* field)
{
    setOptionName("OPTIONLISTBOX_EDIT");
    setMinimumSize(320, 0);

    m_checkBox = new QCheckBox(tr("Set as default"), this);
    mainLayout()->setSpacing(5);
    mainLayout()->addWidget(field);
    mainLayout()->addWidget(m_checkBox);
    m_editor->setFocus();
}
