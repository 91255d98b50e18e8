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

    /// The clipboard gets all that was gathered right away: later it may hold what the user copied since.
    void append(const QString& text)
    {
        DebugOutput::write("RemoveLineBuffer::append.\n");
        m_text += text;
        QGuiApplication::clipboard()->setText(m_text);
    }

    /// Starts afresh, and leaves the clipboard alone.
    void clear()
    {
        if (m_text.isEmpty())
            return;
        DebugOutput::write("RemoveLineBuffer::clear.\n");
        m_text.clear();
    }

private:
    QString m_text;
};
