#pragma once

#include "framework/DetailsDialog.h"

/// What questions, notices and warnings have in common: a symbol beside a text.
/// The text is shown literally, since it often quotes file names and the output of programs.
class MessageDialog : public DetailsDialog
{
    Q_OBJECT

public:
    [[nodiscard]] QString text() const;

    /// Sets the message; a long one is wrapped.
    void setText(const QString& text);

protected:
    MessageDialog(QWidget* parent, Flags flags, const QString& iconName);

private:
    QLabel* m_textLabel;
};
