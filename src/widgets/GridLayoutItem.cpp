/*
 * Puts two labels into a grid and ties their visibility to the value. An explicit setVisible()
 * lasts until the next setText(), which decides again.
 */
#include "widgets/GridLayoutItem.h"

#include "widgets/ElidedLabel.h"
#include "widgets/GridLayout.h"

#include <utility>

GridLayoutItem::GridLayoutItem(QWidget* parent, GridLayout* layout, Flags flags)
    : QObject(parent),
      Counter("GridLayoutItem"),
      m_key(new QLabel(parent)),
      m_value(flags.testFlag(Elide) ? new ElidedLabel(parent) : new QLabel(parent))
{
    m_value->setTextFormat(Qt::PlainText);
    if (flags.testFlag(Selectable))
        m_value->setTextInteractionFlags(m_value->textInteractionFlags() | Qt::TextSelectableByMouse);

    layout->addWidget(m_key, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(m_value, Qt::AlignLeft | Qt::AlignTop);
}

void GridLayoutItem::setKey(const QString& key)
{
    m_key->setText(key);
}

void GridLayoutItem::setText(const QString& text)
{
    // QLabel::setText() is not virtual. Called on an ElidedLabel, it would leave the full text
    // unchanged, and the next resize would bring the old value back.
    if (auto* elided = qobject_cast<ElidedLabel*>(m_value))
        elided->setText(text);
    else
        m_value->setText(text);
    setVisible(!text.isEmpty());
}

QString GridLayoutItem::key() const
{
    return m_key->text();
}

QString GridLayoutItem::text() const
{
    const auto* elided = qobject_cast<ElidedLabel*>(m_value);
    return elided ? elided->fullText() : m_value->text();
}

void GridLayoutItem::setVisible(bool visible)
{
    m_key->setVisible(visible);
    m_value->setVisible(visible);
    // The item counts as visible at first, so an empty first value emits the signal, and a filled
    // one does not.
    if (std::exchange(m_visible, visible) != visible)
        emit visibilityChanged(visible);
}
