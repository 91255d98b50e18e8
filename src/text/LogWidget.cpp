#include "text/LogWidget.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "text/editor/CustomTextDocument.h"
#include "text/editor/ScrollPositionKeeper.h"
#include "text/editor/TextLines.h"
#include "text/editor/VisibleBlocks.h"

#include <QAction>
#include <QBuffer>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QtMath>

namespace {

constexpr int longLogLineCount = 1000;

/// Dropping lines has the whole document laid out again, a tenth of a second for a full log, so they go
/// this many at a time.
constexpr int droppedLineCount = LogWidget::maximumLineCount / 10;

/// This many characters are laid out in about a hundredth of a second.
constexpr qsizetype fullPieceSize = 16'000;

QTextCharFormat charFormat(Format::TextFormatFlags style, const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(color);
    if (style) {
        format.setFontWeight(style.testFlag(Format::Bold) ? QFont::Bold : QFont::Normal);
        format.setFontItalic(style.testFlag(Format::Italic));
        format.setFontUnderline(style.testFlag(Format::Underline));
        format.setFontStrikeOut(style.testFlag(Format::Strike));
        format.setFontOverline(style.testFlag(Format::Overline));
    }
    return format;
}

/// Makes a line feed of every line break that the document would take for one, so that all are counted.
QString withLineFeeds(const QString& text)
{
    return QString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QChar::LineSeparator, u'\n')
        .replace(QChar::ParagraphSeparator, u'\n');
}

/// Turns the line feeds of @p text into a paragraph break after every LogWidget::linesPerBlock lines and
/// line separators between them. @p separators counts those of the last paragraph, before and after.
QString laidIntoBlocks(QString text, int& separators)
{
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        if (separators == LogWidget::linesPerBlock - 1) {
            separators = 0;
        } else {
            text[at] = QChar::LineSeparator;
            ++separators;
        }
    }
    return text;
}

/// A selection of the log, in the formats that the editor gives its own. Like the editor's, it makes them
/// only when a reader asks, since every change of the selection makes one.
class LineMimeData : public QMimeData
{
public:
    explicit LineMimeData(const QTextDocumentFragment& fragment) : m_fragment(fragment) {}

    [[nodiscard]] QStringList formats() const override
    {
        if (m_fragment.isEmpty())
            return QMimeData::formats();
        return {textFormat, htmlFormat, markdownFormat, odfFormat};
    }

protected:
    [[nodiscard]] QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (!m_fragment.isEmpty())
            _fill();
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    static constexpr QLatin1StringView textFormat{"text/plain"};
    static constexpr QLatin1StringView htmlFormat{"text/html"};
    static constexpr QLatin1StringView markdownFormat{"text/markdown"};
    static constexpr QLatin1StringView odfFormat{"application/vnd.oasis.opendocument.text"};

    void _fill() const
    {
        auto* self = const_cast<LineMimeData*>(this);
        QTextDocument document;
        QTextCursor(&document).insertFragment(std::exchange(self->m_fragment, {}));
        const QString separator(QChar::LineSeparator);
        for (QTextCursor found = document.find(separator); !found.isNull();
             found = document.find(separator, found))
            found.insertBlock();

        self->setText(document.toPlainText());
        self->setHtml(document.toHtml());
        self->setData(markdownFormat, document.toMarkdown().toUtf8());
        QBuffer odf;
        QTextDocumentWriter writer(&odf, "ODF");
        if (writer.write(&document))
            self->setData(odfFormat, odf.data());
    }

    QTextDocumentFragment m_fragment;
};

} // namespace

LogWidget::LogWidget(QWidget* parent) : TextEditor(parent)
{
    DebugOutput::write("LogWidget::LogWidget.\n");
    setReadOnly(true);
    dynamic_cast<CustomTextDocument&>(*document()).setLinesPerBlock(linesPerBlock);
    setUndoRedoEnabled(false);
    setWrapFromOptions(false);
    // Only the user triggers the bar's actions: a drag, a click on an arrow or in the trough, a wheel.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { _verticalScrollBarMoved(verticalScrollBar()->sliderPosition()); });
    connect(wrapModeAction(), &QAction::toggled, this, &LogWidget::_saveWrapMode);
    connect(&m_catchUpTimer, &QTimer::timeout, this, &LogWidget::_catchUp);
}

void LogWidget::setOptionName(const QString& name)
{
    DebugOutput::write("LogWidget::setOptionName.\n");
    const QString option = name.isEmpty() ? QString() : name + "_WRAP";
    if (std::exchange(m_wrapOptionName, option) == option || option.isEmpty())
        return;

    if (OptionStore::get().contains(option))
        wrapModeAction()->setChecked(OptionStore::get().get<bool>(option));
    else
        _saveWrapMode(lineWrapMode() == WidgetWidth);
}

int LogWidget::lineCount() const
{
    return TextLines(*document()).count();
}

void LogWidget::append(const QString& text, Format::TextFormatFlags format, const QColor& color, int level)
{
    if (m_verbosity < level)
        return;

    // A hidden log lays out only a short text; the history of a file, say, waits as it is.
    const Piece piece{withLineFeeds(text),
                      charFormat(format, color.isValid() ? color : palette().color(QPalette::Text))};
    const bool isShort = lineCount() + piece.text.count(u'\n') < longLogLineCount;
    if (m_backlog.isEmpty() && (isVisible() || isShort))
        _insert({piece});
    else
        _postpone(piece);
}

void LogWidget::clear()
{
    m_backlog.clear();
    m_backlogLineCount = 0;
    clearBoxSelection();
    QTextEdit::clear();
}

void LogWidget::setPlainText(const QString& text)
{
    clear();
    append(text);
}

QMimeData* LogWidget::createMimeDataFromSelection() const
{
    return new LineMimeData(textCursor().selection());
}

void LogWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        _verticalScrollBarMoved(verticalScrollBar()->value());
        break;
    default:
        break;
    }
    TextEditor::keyPressEvent(event);
}

void LogWidget::paintEvent(QPaintEvent* event)
{
    TextEditor::paintEvent(event);
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;

    // The editor marks a selected paragraph break with a narrow box after the line, and does the same here
    // for a selected line separator.
    QPainter painter(viewport());
    painter.translate(-scrollPosition(*this));
    const QBrush brush =
        palette().brush(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    forEachVisibleBlock(*this, event->rect(), [&](const QTextBlock& block, const QRectF&) {
        const QTextLayout& layout = *block.layout();
        for (int row = 0; row < layout.lineCount(); ++row) {
            const QTextLine line = layout.lineAt(row);
            const int separator = block.position() + line.textStart() + line.textLength() - 1;
            if (row == layout.lineCount() - 1 || separator < cursor.selectionStart() ||
                separator >= cursor.selectionEnd() ||
                document()->characterAt(separator) != QChar::LineSeparator)
                continue;
            QRectF rect = line.naturalTextRect().translated(layout.position());
            rect.setBottom(qCeil(rect.bottom()));
            painter.fillRect(QRectF(rect.right(), rect.top(), rect.height() / 4, rect.height()), brush);
        }
    });
}

void LogWidget::showEvent(QShowEvent* event)
{
    m_catchUpTimer.start();
    TextEditor::showEvent(event);
}

void LogWidget::wheelEvent(QWheelEvent* event)
{
    _verticalScrollBarMoved(verticalScrollBar()->value());
    TextEditor::wheelEvent(event);
}

void LogWidget::_insert(const QList<Piece>& pieces)
{
    QTextCursor cursor = textCursor();
    int anchor = cursor.anchor();
    int position = cursor.position();
    cursor.movePosition(QTextCursor::End);
    // One edit block lays the text out once, however many pieces it has.
    cursor.beginEditBlock();
    int separators = static_cast<int>(document()->lastBlock().text().count(QChar::LineSeparator));
    for (const Piece& piece : pieces)
        cursor.insertText(laidIntoBlocks(piece.text, separators), piece.format);
    cursor.endEditBlock();
    const int dropped = _dropOldLines();
    if (!m_locked) {
        setTextCursor(cursor);
        return;
    }

    // The insertion has pushed along any cursor or selection that touched the end.
    cursor.setPosition(std::max(0, anchor - dropped));
    cursor.setPosition(std::max(0, position - dropped), QTextCursor::KeepAnchor);
    if (textCursor().anchor() != cursor.anchor() || textCursor().position() != cursor.position()) {
        const ScrollPositionKeeper keeper(*this);
        setTextCursor(cursor);
    }
}

int LogWidget::_dropOldLines()
{
    // The last line follows the last line break, and is no line of its own until text comes after it.
    const int complete = lineCount() - 1;
    if (complete <= maximumLineCount)
        return 0;
    // Whole paragraphs go, so that the others keep their lines as they are.
    const int surplus = complete - maximumLineCount + droppedLineCount;
    const int blocks = (surplus + linesPerBlock - 1) / linesPerBlock;

    QTextCursor oldest(document());
    oldest.setPosition(document()->findBlockByNumber(blocks).position(), QTextCursor::KeepAnchor);
    const int dropped = oldest.position();
    oldest.removeSelectedText();
    return dropped;
}

void LogWidget::_postpone(const Piece& piece)
{
    m_backlogLineCount += piece.text.count(u'\n');
    Piece* last = m_backlog.isEmpty() ? nullptr : &m_backlog.last();
    if (last && last->format == piece.format && last->text.size() < fullPieceSize) {
        last->text += piece.text;
    } else {
        if (last)
            last->text.squeeze();
        m_backlog.append(piece);
    }
    _dropOldBacklog();
}

void LogWidget::_dropOldBacklog()
{
    if (m_backlogLineCount < maximumLineCount)
        return;

    // The lines of the document are older still.
    if (!document()->isEmpty())
        QTextEdit::clear();
    while (m_backlogLineCount > maximumLineCount) {
        QString& oldest = m_backlog.first().text;
        const qsizetype oldestLines = oldest.count(u'\n');
        const qsizetype surplus = m_backlogLineCount - maximumLineCount;
        if (oldestLines <= surplus) {
            m_backlogLineCount -= oldestLines;
            m_backlog.removeFirst();
            continue;
        }
        qsizetype end = 0;
        for (qsizetype line = 0; line < surplus; ++line)
            end = oldest.indexOf(u'\n', end) + 1;
        oldest.remove(0, end);
        m_backlogLineCount -= surplus;
    }
}

void LogWidget::_catchUp()
{
    if (m_backlog.isEmpty() || !isVisible()) {
        m_catchUpTimer.stop();
        return;
    }

    QList<Piece> batch;
    qsizetype size = 0;
    while (!m_backlog.isEmpty() && size < fullPieceSize) {
        size += m_backlog.first().text.size();
        m_backlogLineCount -= m_backlog.first().text.count(u'\n');
        batch.append(m_backlog.takeFirst());
    }
    _insert(batch);
}

void LogWidget::_saveWrapMode(bool wrap)
{
    DebugOutput::write("LogWidget::_toggleWrapMode.\n");
    if (!m_wrapOptionName.isEmpty())
        OptionStore::get().set(m_wrapOptionName, wrap);
}

void LogWidget::_verticalScrollBarMoved(int value)
{
    // Following the text stops short of the margin below it, which still counts as being at the end.
    m_locked = value < verticalScrollBar()->maximum() - qCeil(document()->documentMargin());
}
