#pragma once

#include "foundation/Counter.h"
#include "text/editor/LineNumberDisplay.h"

#include <QWidget>

class BlockHighlight;

/// The strip at the left of an editor's text, which holds the line numbers. Without them it has no width.
class TextEditorMarginWidget : public QWidget, public Counter
{
    Q_OBJECT

public:
    TextEditorMarginWidget(QTextEdit& editor, const BlockHighlight& highlight);

    void setShowLineNumbers(bool show);

    /// Takes the width that the numbers need and the height of the text area, and repaints.
    void refresh();

signals:
    /// The editor is to leave that much room.
    void widthChanged(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _updateConfiguration();

    QTextEdit& m_editor;
    const BlockHighlight& m_highlight;
    LineNumberDisplay m_lineNumbers;
    bool m_showsLineNumbers = false;
};
