/*
 * Converts a command to and from the XML element that travels between instances. domElement()
 * writes the type as a decimal attribute and the identity, arguments and option as child elements;
 * the constructor from an element reads them back in whatever order they come. The client number
 * takes no part in either direction: Client sets it on each command it has received.
 */
#include "foundation/server/ServerCommand.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlNames.h"
#include "foundation/server/XmlCommandLineArguments.h"

#include <array>

namespace Server {

namespace {

constexpr QLatin1String typeAttribute("t");
constexpr QLatin1String argumentsTag("a");

} // namespace

ServerCommand::ServerCommand(const ApplicationId& id, CommandType type)
    : Counter("ServerCommand"), m_id(id), m_type(type)
{
    DebugOutput::write("ServerCommand::ServerCommand.\n");
}

ServerCommand::ServerCommand(const QDomElement& element, QString* unknown)
    : Counter("ServerCommand"), m_type(NONE)
{
    DebugOutput::write("ServerCommand::ServerCommand (dom).\n");
    // Without a type attribute the command stays NONE, and toUInt() gives 0, which is NONE too,
    // for text that is not a number. A number past OPTION is kept as it came.
    for (const QDomAttr& attribute : attributesOf(element)) {
        if (attribute.name() == typeAttribute)
            m_type = static_cast<CommandType>(attribute.value().toUInt());
        else
            reportUnknown(unknown,
                          "ServerCommand::ServerCommand - unrecognized attribute: " + attribute.name());
    }

    for (const QDomElement& child : childElements(element)) {
        if (child.tagName() == ApplicationId::tag)
            m_id = ApplicationId(child, unknown);
        else if (child.tagName() == argumentsTag)
            m_arguments = XmlCommandLineArguments(child, unknown);
        else if (child.tagName() == XmlNames::option)
            m_option = XmlOption(child, unknown);
    }
}

QDomElement ServerCommand::domElement(QDomDocument& document) const
{
    DebugOutput::write("ServerCommand::domElement.\n");
    QDomElement element = document.createElement(tag);
    element.setAttribute(typeAttribute, QString::number(m_type));
    element.appendChild(m_id.domElement(document));
    // An empty list is left out, as a command read without this child has empty arguments anyway.
    if (!m_arguments.isEmpty())
        element.appendChild(XmlCommandLineArguments(m_arguments).domElement(argumentsTag, document));
    // An option set on a command of another type stays behind, and so does one without a name.
    if (m_type == OPTION && !m_option.name().isEmpty())
        element.appendChild(m_option.domElement(document));
    return element;
}

QString ServerCommand::commandName() const
{
    // In the order of CommandType, from ACCEPTED on.
    static constexpr std::array names = {QT_TR_NOOP("Accepted"),
                                         QT_TR_NOOP("Alive"),
                                         QT_TR_NOOP("Denied"),
                                         QT_TR_NOOP("Abort"),
                                         QT_TR_NOOP("Identify"),
                                         QT_TR_NOOP("Server"),
                                         QT_TR_NOOP("Killed"),
                                         QT_TR_NOOP("Raise"),
                                         QT_TR_NOOP("Request"),
                                         QT_TR_NOOP("Unlock"),
                                         QT_TR_NOOP("Request geometry"),
                                         QT_TR_NOOP("Send geometry"),
                                         QT_TR_NOOP("Option")};
    // RAISE is 8 and ACCEPTED 1, so its name is at index 7. The range check must come first, since
    // the type may be any number a peer sent; NONE and 14, for example, give a null string.
    return m_type >= ACCEPTED && m_type <= OPTION ? tr(names[m_type - ACCEPTED]) : QString();
}

// Returns the command itself, so that Client can number it and emit it in one expression.
ServerCommand& ServerCommand::setClientId(int clientId)
{
    m_clientId = clientId;
    return *this;
}

} // namespace Server
