#pragma once

#include "foundation/Option.h"
#include "framework/CustomDialog.h"

#include <QCheckBox>
#include <QFileDialog>

class ColorDisplay;
class QLineEdit;

/// Asks for one value of an OptionListBox, and whether it is to become the default one.
class EditDialog : public CustomDialog
{
    Q_OBJECT

public:
    /// Asks for a text; a @p browsable one can be chosen in a file dialog.
    EditDialog(QWidget* parent, bool browsable, QFileDialog::FileMode fileMode);

    /// Asks for a colour.
    explicit EditDialog(QWidget* parent);

    [[nodiscard]] QLineEdit* editor() const { return m_editor; }
    [[nodiscard]] QCheckBox* checkBox() const { return m_checkBox; }

    /// The value is empty for an empty text and for an invalid colour.
    [[nodiscard]] QByteArray value() const;
    void setValue(const Option& option);

private:
    void _layOut(QWidget* field);

    QLineEdit* m_editor = nullptr;
    ColorDisplay* m_colorDisplay = nullptr;
    QCheckBox* m_checkBox = nullptr;
};
