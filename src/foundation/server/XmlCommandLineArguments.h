#pragma once

#include "foundation/CommandLineArguments.h"

#include <QDomDocument>

/// An argument list as an XML element, with one child "c" for each argument.
class XmlCommandLineArguments : public CommandLineArguments
{
public:
    explicit XmlCommandLineArguments(const CommandLineArguments& arguments) : CommandLineArguments(arguments)
    {}
    /// What it does not know goes to reportUnknown().
    explicit XmlCommandLineArguments(const QDomElement& element, QString* unknown = nullptr);

    [[nodiscard]] QDomElement domElement(const QString& name, QDomDocument& document) const;
};
