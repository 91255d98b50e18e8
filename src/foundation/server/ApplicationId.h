#pragma once

#include "foundation/Counter.h"

#include <QDomDocument>
#include <QString>

namespace Server {

/// What may run only once: an application, for one user, on one display.
class ApplicationId : private Counter
{
public:
    static constexpr QLatin1String tag{"i"};

    /// A null @p user or @p display stands for that of this process.
    explicit ApplicationId(const QString& name = {}, const QString& user = {}, const QString& display = {});
    /// What it does not know goes to reportUnknown().
    explicit ApplicationId(const QDomElement& element, QString* unknown = nullptr);

    [[nodiscard]] QDomElement domElement(QDomDocument& document) const;

    [[nodiscard]] bool isValid() const { return !m_name.isEmpty() && !m_user.isEmpty(); }

    [[nodiscard]] const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    /// Returns "user@display".
    [[nodiscard]] const QString& user() const { return m_user; }
    void setUser(const QString& user) { m_user = user; }
    [[nodiscard]] QString userName() const { return m_user.section(u'@', 0, 0); }
    [[nodiscard]] QString display() const { return m_user.section(u'@', 1); }

    /// Returns the process id, or 0 when it is not known. It takes no part in comparisons.
    [[nodiscard]] qint64 pid() const { return m_pid; }
    void setPid(qint64 pid) { m_pid = pid; }

    bool operator==(const ApplicationId& other) const;
    bool operator<(const ApplicationId& other) const;

private:
    QString m_name;
    QString m_user;
    qint64 m_pid = 0;
};

} // namespace Server
