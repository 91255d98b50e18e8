#pragma once

#include "foundation/Counter.h"
#include "foundation/DebugOutput.h"

#include <QColor>
#include <QTextBlockUserData>

/// What the editors keep with a paragraph of their document: its background colour.
class TextBlockData : public QTextBlockUserData, public Counter
{
public:
    TextBlockData() : Counter("TextBlockData") { DebugOutput::write(2, "TextBlockData::TextBlockData.\n"); }
    ~TextBlockData() override { DebugOutput::write(2, "TextBlockData::~TextBlockData.\n"); }

    /// Invalid when the paragraph has none.
    [[nodiscard]] QColor background() const { return m_background; }
    void setBackground(const QColor& color) { m_background = color; }

private:
    QColor m_background;
};
