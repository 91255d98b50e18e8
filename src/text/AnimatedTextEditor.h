#pragma once

#include "text/TextEditor.h"

class TransitionWidget;

/// A text editor that scrolls smoothly, and cross-fades when its content is replaced or cleared.
class AnimatedTextEditor : public TextEditor
{
    Q_OBJECT

public:
    explicit AnimatedTextEditor(QWidget* parent = nullptr);
    ~AnimatedTextEditor() override;

    [[nodiscard]] TransitionWidget* transitionWidget() const { return m_transition; }

    void setPlainText(const QString& text) override;
    void setHtml(const QString& text) override;
    void clear() override;

private:
    TransitionWidget* m_transition;
};
