#pragma once

#include "foundation/Counter.h"

#include <QObject>

class GridLayout;
class QLabel;

/// A key and its value in the next two cells of a grid, hidden while the value is empty.
///
/// The value is shown as plain text. The two labels belong to the parent widget.
class GridLayoutItem : public QObject, public Counter
{
    Q_OBJECT

public:
    enum Flag
    {
        Elide = 1,
        Selectable = 4
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    GridLayoutItem(QWidget* parent, GridLayout* layout, Flags flags = {});

    void setKey(const QString& key);

    /// Sets the value, and shows the row unless the value is empty.
    void setText(const QString& text);

    [[nodiscard]] QString key() const;

    /// The whole value, even if it is shown elided.
    [[nodiscard]] QString text() const;

    [[nodiscard]] bool isVisible() const { return m_visible; }

public slots:
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

signals:
    void visibilityChanged(bool visible);

private:
    QLabel* m_key;
    QLabel* m_value;
    bool m_visible = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridLayoutItem::Flags)
