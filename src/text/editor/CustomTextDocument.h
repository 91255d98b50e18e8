#pragma once

#include "foundation/Counter.h"
#include "foundation/DebugOutput.h"
#include "text/editor/Key.h"

#include <QTextDocument>

/// A document that knows, through its key, the editors that show it, and how its owner lays its lines into
/// paragraphs.
class CustomTextDocument : public QTextDocument, public Base::Key, public Counter
{
public:
    explicit CustomTextDocument(QObject* parent) : QTextDocument(parent), Counter("CustomTextDocument")
    {
        DebugOutput::write("CustomTextDocument::CustomTextDocument.\n");
    }

    ~CustomTextDocument() override { DebugOutput::write("CustomTextDocument::~CustomTextDocument.\n"); }

    /// With more than one, every paragraph but the last holds that many lines, parted by line separators
    /// (U+2028), and the last at most that many. With one, a paragraph is a line, whatever it holds.
    [[nodiscard]] int linesPerBlock() const { return m_linesPerBlock; }
    void setLinesPerBlock(int count) { m_linesPerBlock = std::max(1, count); }

private:
    int m_linesPerBlock = 1;
};
