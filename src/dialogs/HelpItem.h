#pragma once

#include "foundation/Counter.h"

#include <QList>
#include <QString>

namespace Base {

/// One topic of the handbook: a short label and a page of HTML.
class HelpItem : public Counter
{
public:
    using List = QList<HelpItem>;

    explicit HelpItem(const QString& label = {}, const QString& text = {})
        : Counter("HelpItem"), m_label(label), m_text(text)
    {}

    [[nodiscard]] const QString& label() const { return m_label; }
    [[nodiscard]] const QString& text() const { return m_text; }

    bool operator==(const HelpItem& other) const
    {
        return m_label == other.m_label && m_text == other.m_text;
    }

private:
    QString m_label;
    QString m_text;
};

} // namespace Base
