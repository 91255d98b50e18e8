#include "foundation/server/ApplicationId.h"

#include "foundation/DebugOutput.h"
#include "foundation/Util.h"
#include "foundation/XmlChildren.h"

namespace Server {

namespace {

constexpr QLatin1String nameAttribute("n");
constexpr QLatin1String userAttribute("u");
constexpr QLatin1String pidAttribute("p");

QString ownDisplay()
{
    return Util::env("DISPLAY", "0.0").remove(u':');
}

} // namespace

ApplicationId::ApplicationId(const QString& name, const QString& user, const QString& display)
    : Counter("ApplicationId"),
      m_name(name),
      m_user((user.isNull() ? Util::user() : user) + u'@' + (display.isNull() ? ownDisplay() : display))
{
    DebugOutput::write("ApplicationId::ApplicationId.\n");
}

ApplicationId::ApplicationId(const QDomElement& element, QString* unknown) : Counter("ApplicationId")
{
    DebugOutput::write("ApplicationId::ApplicationId (dom).\n");
    for (const QDomAttr& attribute : attributesOf(element)) {
        if (attribute.name() == nameAttribute)
            m_name = attribute.value();
        else if (attribute.name() == userAttribute)
            m_user = attribute.value();
        else if (attribute.name() == pidAttribute)
            m_pid = attribute.value().toLongLong();
        else
            reportUnknown(unknown,
                          "ApplicationId::ApplicationId - unrecognized attribute " + attribute.name());
    }
}

QDomElement ApplicationId::domElement(QDomDocument& document) const
{
    DebugOutput::write("ApplicationId::domElement");
    QDomElement element = document.createElement(tag);
    if (!m_name.isEmpty())
        element.setAttribute(nameAttribute, m_name);
    if (!m_user.isEmpty())
        element.setAttribute(userAttribute, m_user);
    if (m_pid > 0)
        element.setAttribute(pidAttribute, m_pid);
    return element;
}

bool ApplicationId::operator==(const ApplicationId& other) const
{
    return m_name == other.m_name && m_user == other.m_user;
}

bool ApplicationId::operator<(const ApplicationId& other) const
{
    return m_name != other.m_name ? m_name < other.m_name : m_user < other.m_user;
}

} // namespace Server
