#include "foundation/server/ApplicationId.h"

#include "foundation/DebugOutput.h"
#include "foundation/Util.h"
#include "foundation/XmlChildren.h"

#include <algorithm>

namespace Server {

namespace {

constexpr QLatin1String nameAttribute("n");
constexpr QLatin1String userAttribute("u");
constexpr QLatin1String pidAttribute("p");

QString ownDisplay()
{
    // Without a display named, as from a remote shell, the first screen of the local display 0 is meant;
    // ":0", "unix:0" and ":0.0" name it too, and an instance there must be found from that shell.
    QString display = Util::env("DISPLAY", "0.0");
    const qsizetype colon = display.lastIndexOf(u':');
    const QStringView host = QStringView(display).first(std::max<qsizetype>(colon, 0));
    if (colon < 0 || !(host.isEmpty() || host == u"unix"))
        return display.remove(u':');
    display.remove(0, colon + 1);
    return display.contains(u'.') ? display : display + QStringLiteral(".0");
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
