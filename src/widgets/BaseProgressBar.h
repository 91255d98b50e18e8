#pragma once

#include <QProgressBar>

/// A progress bar that can show a text in place of its percentage.
class BaseProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    [[nodiscard]] QString text() const override;

public slots:
    /// Shows @p text, or the percentage again if it is empty.
    void setText(const QString& text);

    /// Rewinds the bar, and drops its text.
    void reset();

private:
    QString m_text;
};
