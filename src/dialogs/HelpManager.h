#pragma once

#include "dialogs/HelpItem.h"
#include "foundation/Counter.h"

#include <QObject>
#include <QStringList>

class QAction;

namespace Base {

/// Keeps the topics of the handbook, and owns the action that opens a window on them.
class HelpManager : public QObject, public Counter
{
    Q_OBJECT

public:
    explicit HelpManager(QObject* parent);

    /// Appends the topics of @p table, after dropping the earlier ones if @p clear. The table holds a label,
    /// its page of HTML, the next label and so on, up to its end or to an empty label.
    void install(const QStringList& table, bool clear = true);

    /// Sets the title of the windows opened from now on, and the text of the action.
    void setWindowTitle(const QString& title);

    [[nodiscard]] QAction* displayAction() const { return m_displayAction; }

private slots:
    void _display();

private:
    QAction* m_displayAction;
    QString m_windowTitle;
    HelpItem::List m_items;
};

} // namespace Base
