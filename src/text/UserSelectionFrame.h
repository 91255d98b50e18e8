#pragma once

#include "foundation/Counter.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class CustomComboBox;

/// An editable list of user names. A picked name is announced at once, a typed one when the typing pauses.
class UserSelectionFrame : public QWidget, public Counter
{
    Q_OBJECT

public:
    explicit UserSelectionFrame(QWidget* parent = nullptr);

    [[nodiscard]] CustomComboBox* editor() const { return m_editor; }

    /// The name shown, without the blanks around it.
    [[nodiscard]] QString user() const;
    [[nodiscard]] QStringList users() const;

    /// Shows @p user, adding it to the list when it is new. An empty name changes nothing.
    void set(const QString& user);

public slots:
    /// Replaces the entries. The name shown stays, and heads the list when @p users lacks it.
    void updateUsers(QStringList users);

signals:
    void userChanged(const QString& user);

private:
    void _userChanged();

    CustomComboBox* m_editor;
    QTimer m_typingPause;
    QString m_announcedUser;
};
