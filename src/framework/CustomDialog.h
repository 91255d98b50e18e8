#pragma once

#include "foundation/Counter.h"
#include "framework/BaseDialog.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>

/// A dialog with room for the caller's widgets above a row of standard buttons.
class CustomDialog : public BaseDialog, public Counter
{
    Q_OBJECT

public:
    enum Flag
    {
        OkButton = 1, ///< Accepts. It reads "Ok" beside a Cancel button, and "Close" alone.
        CancelButton = 2,
        Separator = 4 ///< A line above the buttons.
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit CustomDialog(QWidget* parent, Flags flags = {OkButton, CancelButton, Separator},
                          Qt::WindowFlags windowFlags = {});

    [[nodiscard]] QVBoxLayout* mainLayout() const { return m_mainLayout; }

    /// Holds a stretch, then the standard buttons.
    [[nodiscard]] QBoxLayout* buttonLayout() const { return m_buttonLayout; }

    /// Each of these is null unless its flag was given.
    [[nodiscard]] QPushButton* okButton() const { return m_okButton; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancelButton; }
    [[nodiscard]] QFrame* separator() const { return m_separator; }

    [[nodiscard]] bool hasSeparator() const { return m_separator != nullptr; }

protected:
    /// Lets the contents reach the edges of the window; the buttons keep a small margin.
    void _removeMargins();

private:
    QPushButton* _addButton(const QString& iconName, const QString& text);

    QVBoxLayout* m_mainLayout;
    QBoxLayout* m_buttonLayout;
    QFrame* m_separator = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CustomDialog::Flags)
