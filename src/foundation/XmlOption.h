#pragma once

#include "foundation/Option.h"

#include <QDomDocument>

/// An option with its name, as one XML element.
class XmlOption : public Option
{
public:
    XmlOption() = default;
    XmlOption(const QString& name, const Option& option) : Option(option), m_name(name) {}

    /// Also reads the older form, in which the tag is the name and the fields are attributes. What it does
    /// not know goes to reportUnknown().
    explicit XmlOption(const QDomElement& element, QString* unknown = nullptr);

    [[nodiscard]] const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    [[nodiscard]] QDomElement domElement(QDomDocument& document) const;

private:
    bool _readField(const QString& field, const QString& text);

    QString m_name;
};
