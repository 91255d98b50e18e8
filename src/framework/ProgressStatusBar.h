#pragma once

#include "framework/BaseStatusBar.h"

class AnimatedStackedWidget;
class QProgressBar;

/// A status bar whose first field shows either a message or a progress bar.
class ProgressStatusBar : public BaseStatusBar
{
    Q_OBJECT

public:
    explicit ProgressStatusBar(QMainWindow* parent);

    [[nodiscard]] QProgressBar* progressBar() const { return m_progressBar; }

    /// Takes @p progressBar over in place of the present one. It may be null.
    void setProgressBar(QProgressBar* progressBar);

    /// Label 0 is the message.
    [[nodiscard]] StatusBarLabel& label(int index = 0) const override;

public slots:
    void showProgressBar();
    void hideProgressBar() { showLabel(); }
    void showLabel();

private:
    AnimatedStackedWidget* m_stack;
    StatusBarLabel* m_label;
    QProgressBar* m_progressBar = nullptr;
};
