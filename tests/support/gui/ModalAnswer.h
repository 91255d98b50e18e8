#pragma once

#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

/// Answers the next modal dialog of a given type while its exec() runs. Make it before the dialog opens:
///
///     auto answer = ModalAnswer::clicking<QuestionDialog>("Ok");
///     removeAction->trigger();
///     QVERIFY(answer.wait());
///
/// Answers take their turns in the order in which they were made. A test fails rather than hangs: a dialog
/// that does not close after its answer, or one that nobody expects, is rejected after a while, and an
/// answer that was never given fails the test when it is destroyed.
class ModalAnswer : public QObject
{
public:
    /// Runs @p respond on the dialog, once that is on screen. It has to close the dialog, and may itself
    /// make answers for the dialogs that it opens.
    template <typename Dialog>
    [[nodiscard]] static ModalAnswer to(std::function<void(Dialog&)> respond)
    {
        return ModalAnswer([](QDialog* dialog) { return dynamic_cast<Dialog*>(dialog) != nullptr; },
                           [respond](QDialog& dialog) { respond(dynamic_cast<Dialog&>(dialog)); });
    }

    /// Clicks the dialog's button that reads @p buttonText.
    template <typename Dialog = QDialog>
    [[nodiscard]] static ModalAnswer clicking(const QString& buttonText)
    {
        return to<Dialog>([buttonText](Dialog& dialog) { click(dialog, buttonText); });
    }

    /// Clicks the visible button in @p window that reads @p text, mnemonics aside. Fails without one.
    static void click(QWidget& window, const QString& text);

    ~ModalAnswer() override;

    /// Runs the event loop until the dialog has been answered and has closed. Returns false on time-out.
    [[nodiscard]] bool wait();

    /// The texts of the labels that the dialog showed, one a line.
    [[nodiscard]] const QString& text() const { return m_text; }

private:
    ModalAnswer(std::function<bool(QDialog*)> matches, std::function<void(QDialog&)> respond);

    void _poll();
    void _answer();
    [[nodiscard]] static bool _isTaken(const QDialog& dialog);
    [[nodiscard]] bool _isTurn() const;
    [[nodiscard]] bool _isDone() const;

    std::function<bool(QDialog*)> m_matches;
    std::function<void(QDialog&)> m_respond;
    ModalAnswer* m_enclosing;
    QTimer m_timer;
    QDeadlineTimer m_deadline;
    QPointer<QDialog> m_front;
    QPointer<QDialog> m_dialog;
    QString m_text;
    bool m_started = false;
};
