#pragma once

#include "framework/CustomDialog.h"
#include "text/AnimatedLineEditor.h"

/// Asks for a line number, and reports it while it is being typed.
class SelectLineDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit SelectLineDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    [[nodiscard]] AnimatedLineEditor* editor() const { return m_editor; }

signals:
    /// @p index is 0 for the first line, and -1 when the field holds no line number.
    void lineSelected(int index);

private:
    void _selectLine();

    AnimatedLineEditor* m_editor;
};
