#pragma once

#include "foundation/Counter.h"
#include "foundation/DebugOutput.h"

#include <QClipboard>
#include <QGuiApplication>

/// Gathers the lines of consecutive removals, so that they can be pasted as one text.
class RemoveLineBuffer : public Counter
{
public:
    RemoveLineBuffer() : Counter("RemoveLineBuffer") {}

    void append(const QString& text)
    {
        DebugOutput::write("RemoveLineBuffer::append.\n");
        m_text += text;
    }

    /// Moves what was gathered, if anything, to the clipboard.
    void clear()
    {
        if (m_text.isEmpty())
            return;
        DebugOutput::write("RemoveLineBuffer::clear.\n");
        QGuiApplication::clipboard()->setText(std::exchange(m_text, {}));
    }

private:
    QString m_text;
};
