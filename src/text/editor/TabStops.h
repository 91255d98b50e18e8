#pragma once

#include <QRegularExpression>
#include <QTextCursor>

#include <algorithm>

/// The width of a tab, and whether spaces stand in for it.
class TabStops
{
public:
    [[nodiscard]] int size() const { return m_size; }
    void setSize(int size) { m_size = std::max(1, size); }

    [[nodiscard]] bool isEmulated() const { return m_emulated; }
    void setEmulated(bool emulated) { m_emulated = emulated; }

    [[nodiscard]] static QString normalText() { return QStringLiteral("\t"); }
    [[nodiscard]] QString emulatedText() const { return QString(m_size, u' '); }
    [[nodiscard]] QString text() const { return m_emulated ? emulatedText() : normalText(); }

    /// What takes the start of the selection of @p cursor to the next tab stop.
    [[nodiscard]] QString textAt(QTextCursor cursor) const
    {
        cursor.setPosition(cursor.selectionStart());
        return m_emulated ? QString(m_size - cursor.positionInBlock() % m_size, u' ') : normalText();
    }

    /// Matches a leading run of @p tab.
    [[nodiscard]] static QRegularExpression leadingRun(const QString& tab)
    {
        return QRegularExpression(QStringLiteral("^(%1)+").arg(tab));
    }

private:
    int m_size = 1;
    bool m_emulated = false;
};
