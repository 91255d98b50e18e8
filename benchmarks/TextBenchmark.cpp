// Times the edits of a box selection and the log's catching up, at three sizes, each ten times the one
// before. Run a release build of it on a screen: scripts/with-display build/release/benchmarks/TextBenchmark
// An argument picks the lines whose title contains it. Each figure is printed as soon as it is measured.

#include "text/LogWidget.h"
#include "text/TextEditor.h"
#include "text/TextSelection.h"
#include "text/editor/BoxSelection.h"
#include "text/editor/TextLines.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

#include <array>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr std::array boxRowCounts{2'000, 20'000, 200'000};
constexpr std::array logPieceCounts{10'000, 100'000, 1'000'000};
constexpr std::array appendedLineCounts{1'000, 10'000, 100'000};
constexpr std::array burstLineCounts{100, 1'000, 10'000};
constexpr int runs = 3;

/// Returns the milliseconds of processor time that @p action takes, which other programs hardly disturb.
double timeOf(const std::function<void()>& action)
{
    const std::clock_t start = std::clock();
    action();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Prints a line with the least that @p measure returns for each size, and the growth from size to size.
template <size_t sizeCount>
void report(const QString& title, const std::array<int, sizeCount>& sizes,
            const std::function<double(int)>& measure)
{
    if (!title.contains(QApplication::arguments().value(1)))
        return;

    std::printf("%-42s", qPrintable(title));
    double previous = 0;
    for (const int size : sizes) {
        double best = 0;
        for (int run = 0; run < runs; ++run) {
            const double time = measure(size);
            best = run == 0 ? time : std::min(best, time);
        }
        std::printf("%10.2f", best);
        if (previous > 0)
            std::printf(" (x%4.1f)", best / previous);
        previous = best;
        std::fflush(stdout);
    }
    std::printf("\n");
}

void sendMouse(TextEditor& editor, QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, editor.viewport()->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::ControlModifier);
    QApplication::sendEvent(editor.viewport(), &event);
}

/// The point of the viewport at the left edge of a column.
QPoint pointAt(const TextEditor& editor, int line, int column)
{
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    cursor.setPosition(cursor.position() + column);
    return editor.cursorRect(cursor).center();
}

/// A shown editor with a box of @p rows rows, drawn as the mouse does it.
struct BoxScene
{
    explicit BoxScene(int rows)
    {
        QFont font("monospace");
        font.setPixelSize(13);
        editor.setFont(font);
        editor.resize(700, 500);
        editor.setPlainText(QString("aaaa %1 bbbb cccc\n").repeated(rows).arg(1234));
        editor.show();
        sendMouse(editor, QEvent::MouseButtonPress, pointAt(editor, 0, 2), Qt::LeftButton);
        sendMouse(editor, QEvent::MouseMove, pointAt(editor, rows - 1, 14), Qt::LeftButton);
        // Moving there has scrolled the view.
        sendMouse(editor, QEvent::MouseButtonRelease, pointAt(editor, rows - 1, 14), Qt::NoButton);
        if (editor.boxSelection().cursorList().size() != rows)
            qFatal("The box has %lld rows, not %d", editor.boxSelection().cursorList().size(), rows);
    }

    TextEditor editor;
};

void measureBox()
{
    const auto reportEdit = [](const char* title, const std::function<void(TextEditor&)>& edit) {
        report(title, boxRowCounts, [&edit](int rows) {
            BoxScene scene(rows);
            return timeOf([&] { edit(scene.editor); });
        });
    };
    reportEdit("box: upper case", &TextEditor::upperCase);
    reportEdit("box: type over", [](TextEditor& editor) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(&editor, &key);
    });
    reportEdit("box: replace in selection",
               [](TextEditor& editor) { editor.replaceInSelection(TextSelection("b", "xy"), false); });
}

/// The last line of @p log that has its line break.
QString lastLine(const LogWidget& log)
{
    const TextLines lines(*log.document());
    const TextSpan span = lines.span(lines.count() - 2).value_or(TextSpan{});
    QTextCursor cursor(log.document());
    cursor.setPosition(span.start);
    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

void measureLog()
{
    const auto reportCatchUp = [](const char* title, int boldEvery) {
        report(title, logPieceCounts, [boldEvery](int pieces) {
            // A log that is long already keeps what comes while it is hidden for later.
            LogWidget log;
            log.append(QString("cvs status: Examining a/directory\n").repeated(2000));
            for (int piece = 0; piece < pieces; ++piece)
                log.append(QString("Up-to-date - file%1\n").arg(piece),
                           boldEvery && piece % boldEvery == 0 ? Format::Bold : Format::Default);
            return timeOf([&] {
                log.show();
                while (!lastLine(log).endsWith(QString::number(pieces - 1)))
                    QCoreApplication::processEvents();
            });
        });
    };
    reportCatchUp("log: catch up, one format", 0);
    reportCatchUp("log: catch up, bold every third line", 3);

    report("log: append to a full log, shown", appendedLineCounts, [](int pieces) {
        LogWidget log;
        log.show();
        log.append(QString("cvs status: Examining a/directory\n").repeated(LogWidget::maximumLineCount));
        return timeOf([&] {
            for (int piece = 0; piece < pieces / 10; ++piece) {
                for (int line = 0; line < 10; ++line)
                    log.append(QString("Up-to-date - file%1\n").arg(piece));
                // Lines come in bursts, as cvs writes them.
                QCoreApplication::processEvents();
            }
        });
    });

    // What one reading of cvs's output appends holds up the window for as long.
    report("log: one burst of lines, shown", burstLineCounts, [](int pieces) {
        LogWidget log;
        log.show();
        log.append(QString("cvs status: Examining a/directory\n").repeated(20'000));
        QCoreApplication::processEvents();
        return timeOf([&] {
            for (int piece = 0; piece < pieces; ++piece)
                log.append(QString("Up-to-date - file%1\n").arg(piece));
            QCoreApplication::processEvents();
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::printf("%-42s%10s%18s%18s   (milliseconds of processor time)\n", "", "small", "x10", "x100");
    measureBox();
    measureLog();
    return 0;
}
