/*
 * Answers modal dialogs from timers that keep firing in the event loop of the dialog's own exec().
 * _poll() claims the front dialog for the answer whose turn it is, queues _answer() to run the
 * callback, and then watches until the dialog has closed. The answers coordinate through two
 * globals, the list of living ones and the one now responding.
 */
#include "support/gui/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int pollInterval = 10;
constexpr int patience = 40'000;

/// The living answers, oldest first, and the one whose callback is running.
QList<ModalAnswer*> answers;
// Null outside callbacks. Callbacks can nest, so _answer() puts the previous value back.
ModalAnswer* responding = nullptr;

QString labelTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    }
    return texts.join('\n');
}

void giveUpOn(QDialog& dialog, const char* reason)
{
    // Composed before the rejection, which hides the dialog and with it the labels that
    // labelTexts() looks for.
    const QString message =
        QString("%1 %2: %3").arg(dialog.metaObject()->className(), reason, labelTexts(dialog));
    dialog.reject();
    QFAIL(qPrintable(message));
}

} // namespace

ModalAnswer::ModalAnswer(std::function<bool(QDialog*)> matches, std::function<void(QDialog&)> respond)
    : m_matches(std::move(matches)),
      m_respond(std::move(respond)),
      m_enclosing(responding),
      m_deadline(patience)
{
    // A QObject can be neither copied nor moved, so this pointer holds until the destructor
    // removes it.
    answers << this;
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::_poll);
    m_timer.start(pollInterval);
}

ModalAnswer::~ModalAnswer()
{
    answers.removeOne(this);
    // Stays silent after an earlier failure, which may be why the dialog never opened.
    if (!m_started && !QTest::currentTestFailed())
        QTest::qFail("The expected dialog did not open", __FILE__, __LINE__);
}

void ModalAnswer::click(QWidget& window, const QString& text)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().remove('&') != text)
            continue;
        QVERIFY2(button->isEnabled(), qPrintable("Disabled: " + text));
        // A stretched check box or radio button does not react in its middle.
        const QPoint nearLeftEdge(std::min(8, button->width() / 2), button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, nearLeftEdge);
        return;
    }
    QFAIL(qPrintable("No button reads " + text));
}

bool ModalAnswer::wait()
{
    return QTest::qWaitFor([this] { return _isDone(); }, patience);
}

void ModalAnswer::_poll()
{
    if (_isDone()) {
        // Lets a later answer claim the same dialog object if it opens again.
        m_dialog = nullptr;
        return m_timer.stop();
    }

    auto* front = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Time runs only while the same dialog stays in front and is not the one a running callback is
    // working on, so a slow callback does not use it up.
    if (!front || front != m_front || (responding && front == responding->m_dialog))
        m_deadline.setRemainingTime(patience);
    m_front = front;
    if (!front)
        return;

    if (front == m_dialog) {
        // A check that fails returns from the callback before it has closed the dialog.
        if (responding != this && (QTest::currentTestFailed() || m_deadline.hasExpired()))
            giveUpOn(*front, "stayed open");
    } else if (_isTaken(*front)) {
        // Another answer has claimed this dialog and watches over it.
        return;
    } else if (_isTurn() && m_matches(front) && front->windowHandle()->isExposed()) {
        // Both are set before the queued call, so that no other answer claims the dialog in
        // between.
        m_started = true;
        m_dialog = front;
        // Queued, since a timer does not fire again while it is being handled.
        QMetaObject::invokeMethod(this, &ModalAnswer::_answer, Qt::QueuedConnection);
    } else if (m_deadline.hasExpired()) {
        giveUpOn(*front, "was not expected");
    }
}

void ModalAnswer::_answer()
{
    QVERIFY2(m_dialog, "The dialog has gone before its answer");
    // Kept now, because the labels are no longer visible once the callback has closed the dialog.
    m_text = labelTexts(*m_dialog);
    connect(m_dialog, &QDialog::finished, this, [this] { m_dialog = nullptr; });
    const QScopedValueRollback scope(responding, this);
    m_respond(*m_dialog);
}

bool ModalAnswer::_isTaken(const QDialog& dialog)
{
    return std::ranges::any_of(answers, [&dialog](auto* answer) { return answer->m_dialog == &dialog; });
}

bool ModalAnswer::_isTurn() const
{
    // The answers that a running callback has made come before all others.
    QList<ModalAnswer*> waiting = answers;
    waiting.removeIf([](auto* answer) { return answer->m_started; });
    // With A and B waiting, A's callback makes C: the list B, C becomes C, B, and C is next.
    // Within each group the order of creation stays.
    std::ranges::stable_partition(waiting, [](auto* answer) { return answer->m_enclosing == responding; });
    return waiting.value(0) == this;
}

bool ModalAnswer::_isDone() const
{
    // A dialog that is hidden, finished or destroyed counts as closed.
    return m_started && (!m_dialog || !m_dialog->isVisible());
}
