#pragma once

#include "foundation/Counter.h"

#include <QComboBox>

#include <optional>

/// The combo box of the whole program. Made editable, it edits in an animated line editor, and completes
/// what is typed only when asked to.
class CustomComboBox : public QComboBox, public Counter
{
    Q_OBJECT

public:
    explicit CustomComboBox(QWidget* parent = nullptr);

    using QComboBox::count;

    void setEditable(bool editable);

    /// May be called before or after the box is made editable.
    void setAutoCompletion(bool enabled, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

private:
    void _updateCompleter();

    std::optional<Qt::CaseSensitivity> m_completion;
};
