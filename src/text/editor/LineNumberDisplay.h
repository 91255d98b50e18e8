#pragma once

#include "foundation/Counter.h"

class QPainter;
class QTextEdit;

/// Draws the numbers of the lines that an editor shows. It asks the layout at every paint and keeps
/// nothing, so no edit or change of font can part a number from its line.
class LineNumberDisplay : public Counter
{
public:
    explicit LineNumberDisplay(const QTextEdit& editor);
    ~LineNumberDisplay();

    /// The room that the highest number needs.
    [[nodiscard]] int width() const;

    /// @p painter is in the coordinates of the document.
    void paint(QPainter& painter) const;

private:
    const QTextEdit& m_editor;
};
