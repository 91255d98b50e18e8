#pragma once

#include <QMenu>
#include <QVariant>

class QActionGroup;

/// The base of menus that offer one choice among fixed values. Such a menu never touches the options.
class ChoiceMenu : public QMenu
{
    Q_OBJECT

signals:
    /// The user has picked @p value, even if it was checked already.
    void chosen(const QVariant& value);

protected:
    ChoiceMenu(const QString& title, QWidget* parent);

    void addChoice(const QString& text, const QVariant& value);

    /// Checks the entry of @p value without a signal. An unknown value changes nothing.
    void checkChoice(const QVariant& value);

private:
    QActionGroup* m_group;
};
