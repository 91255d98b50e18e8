#pragma once

#include "text/TextEditor.h"
#include "text/editor/TextLines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>

/// Shows @p widget and waits until it gets the keys.
inline void activate(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget, 30000));
}

[[nodiscard]] inline QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard)
{
    return QGuiApplication::clipboard()->text(mode);
}

/// Sized in pixels, so that lines wrap alike on every screen.
[[nodiscard]] inline QFont fixedFont(int pixelSize)
{
    QFont font("monospace");
    font.setPixelSize(pixelSize);
    return font;
}

/// An editor on screen, in a font of fixed pitch, with the gestures that tests make in it.
template <typename Editor = TextEditor>
class ShownEditor : public Editor
{
public:
    explicit ShownEditor(const QString& text = {}, QSize size = {500, 300})
    {
        this->setFont(fixedFont(13));
        this->resize(size);
        this->setPlainText(text);
        activate(*this);
    }

    void select(int anchor, int position)
    {
        QTextCursor cursor = this->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        this->setTextCursor(cursor);
    }

    [[nodiscard]] QString selected() const { return this->textCursor().selection().toPlainText(); }

    /// The point of the viewport at the left edge of a column of a line, which may lie beyond its end.
    [[nodiscard]] QPoint at(int line, int column) const
    {
        QTextCursor start(this->document());
        start.setPosition(TextLines(*this->document()).span(line).value().start);
        const qreal x = QFontMetricsF(this->font()).horizontalAdvance(QString(column, u' '));
        return this->cursorRect(start).center() + QPoint(qRound(x), 0);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(this, key, modifiers); }

    void drawBox(QPoint from, QPoint to)
    {
        QTest::mousePress(this->viewport(), Qt::LeftButton, Qt::ControlModifier, from);
        QTest::mouseMove(this->viewport(), to);
        QTest::mouseRelease(this->viewport(), Qt::LeftButton, Qt::ControlModifier, to);
    }
};
