#pragma once

#include "foundation/Counter.h"
#include "text/AnimatedLineEditor.h"

#include <QColor>
#include <QWidget>

/// A colour field: the colour's name on a background of that colour, with buttons that take a colour from
/// the colour dialog or from the screen.
class ColorDisplay : public QWidget, public Counter
{
    Q_OBJECT

public:
    /// The field itself.
    class Editor : public AnimatedLineEditor
    {
    public:
        using AnimatedLineEditor::AnimatedLineEditor;

        /// Invalid when the text is empty or names no colour.
        [[nodiscard]] QColor color() const;

        /// An invalid colour is reported to the user and empties the field.
        void setColor(const QColor& color);
    };

    explicit ColorDisplay(QWidget* parent = nullptr);

    [[nodiscard]] Editor* editor() const { return m_editor; }
    [[nodiscard]] QColor color() const { return m_editor->color(); }

public slots:
    void setColor(const QColor& color);

private:
    void _selectColorFromDialog();
    void _selectColorFromText();

    Editor* m_editor;
};
