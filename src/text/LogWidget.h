#pragma once

#include "foundation/Format.h"
#include "text/TextEditor.h"

#include <QTimer>

/// A read-only text that only grows at its end, piece by piece, each in its own style. The view follows the
/// end unless the user has scrolled away from it.
///
/// A paragraph of a document costs hundreds of bytes besides its text, most of it for its layout, so the
/// log keeps linesPerBlock lines in each; the editor's line numbers, line selections and box count lines.
/// A line still takes several times more memory in the document than as a string. So once a log is long,
/// what comes while it is hidden waits in a backlog, and enters the document a batch of pieces at a time
/// when the log is shown. Document and backlog each keep at most the last maximumLineCount lines; the
/// document drops the oldest a tenth of that at a time.
class LogWidget : public TextEditor
{
    Q_OBJECT

public:
    static constexpr int maximumLineCount = 100'000;
    static constexpr int linesPerBlock = 8;

    explicit LogWidget(QWidget* parent = nullptr);

    /// Keeps the wrap mode in the option `<name>_WRAP`.
    void setOptionName(const QString& name);

    /// In the document, without the backlog. An empty line after the last line break counts.
    [[nodiscard]] int lineCount() const;

    /// The highest level that append() shows.
    [[nodiscard]] int verbosity() const { return m_verbosity; }
    void setVerbosity(int verbosity) { m_verbosity = verbosity; }

public slots:
    /// Adds @p text literally, with no line break of its own. An invalid @p color means the text colour.
    void append(const QString& text, Format::TextFormatFlags format = {}, const QColor& color = {},
                int level = 0);

    /// Empties the log, and leaves the clipboard alone.
    void clear() override;

    /// Empties the log and appends @p text.
    void setPlainText(const QString& text) override;

protected:
    /// Gives each line of the selection a paragraph of its own, as the formats with paragraphs expect.
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Piece
    {
        QString text;
        QTextCharFormat format;
    };

    void _insert(const QList<Piece>& pieces);
    [[nodiscard]] int _dropOldLines();
    void _postpone(const Piece& piece);
    void _dropOldBacklog();
    void _catchUp();
    void _saveWrapMode(bool wrap);
    void _verticalScrollBarMoved(int value);

    int m_verbosity = 0;
    QString m_wrapOptionName;
    bool m_locked = false;
    QList<Piece> m_backlog;
    qsizetype m_backlogLineCount = 0;
    QTimer m_catchUpTimer;
};
