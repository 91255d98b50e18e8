/*
 * Wraps an editable combo box and reports the name in it when that name changes. Edits of the text
 * restart a one-shot timer, while a pick from the list goes straight to _userChanged(), where both
 * paths meet. There the trimmed text is compared with the name last announced, so refilling the
 * list around the same name stays silent.
 */
#include "text/UserSelectionFrame.h"

#include "foundation/DebugOutput.h"
#include "text/CustomComboBox.h"

#include <QHBoxLayout>
#include <QLineEdit>

using namespace std::chrono_literals;

UserSelectionFrame::UserSelectionFrame(QWidget* parent)
    : QWidget(parent), Counter("UserSelectionFrame"), m_editor(new CustomComboBox(this))
{
    DebugOutput::write("UserSelectionFrame::UserSelectionFrame\n");
    m_editor->setMinimumWidth(100);
    m_editor->setEditable(true);
    m_editor->setAutoCompletion(true, Qt::CaseInsensitive);
    m_editor->setToolTip(tr("User selection"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_editor);

    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(500ms);
    connect(&m_typingPause, &QTimer::timeout, this, &UserSelectionFrame::_userChanged);
    // Starting a running timer restarts it, so the timeout comes 500 ms after the last edit.
    connect(m_editor, &QComboBox::editTextChanged, &m_typingPause, qOverload<>(&QTimer::start));
    connect(m_editor, &QComboBox::activated, this, &UserSelectionFrame::_userChanged);
}

QString UserSelectionFrame::user() const
{
    DebugOutput::write("UserSelectionFrame::user.\n");
    return m_editor->currentText().trimmed();
}

QStringList UserSelectionFrame::users() const
{
    QStringList names;
    for (int index = 0; index < m_editor->count(); ++index) {
        if (const QString name = m_editor->itemText(index); !name.isNull())
            names.append(name);
    }
    return names;
}

void UserSelectionFrame::set(const QString& user)
{
    DebugOutput::trace(1, "UserSelectionFrame::set - user: ", user);
    if (user.isEmpty())
        return;
    if (m_editor->findText(user) < 0)
        m_editor->addItem(user);
    m_editor->setCurrentIndex(m_editor->findText(user));
}

void UserSelectionFrame::updateUsers(QStringList users)
{
    DebugOutput::write("UserSelectionFrame::updateUsers.\n");
    const QString shown = user();
    const QString typed = m_editor->currentText();
    const int cursorPosition = m_editor->lineEdit()->cursorPosition();
    if (!shown.isEmpty() && !users.contains(shown))
        users.prepend(shown);

    // Clearing an editable box empties its text too, so the name, the raw text and the cursor
    // position are read beforehand.
    m_editor->clear();
    m_editor->addItems(users);
    if (shown.isEmpty())
        return;

    // The user may be in the middle of typing.
    set(shown);
    // set() has put in the trimmed name; this brings back a blank just typed at its end.
    m_editor->setEditText(typed);
    m_editor->lineEdit()->setCursorPosition(cursorPosition);
}

void UserSelectionFrame::_userChanged()
{
    const QString shown = user();
    // A pick can start the timer as well; the later timeout then finds the name already stored and
    // emits nothing.
    if (std::exchange(m_announcedUser, shown) != shown)
        emit userChanged(shown);
}
