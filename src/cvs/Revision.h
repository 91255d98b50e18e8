#pragma once

#include "foundation/Counter.h"
#include "foundation/TimeStamp.h"

#include <QList>
#include <QString>

class QXmlStreamReader;
class XmlWriter;

/// One entry of a file's history. Revisions are equal by their names and ordered by their numbers.
class Revision : private Counter
{
public:
    class List;

    static inline const QString tagName = QStringLiteral("Revision");

    Revision() : Counter("Revision") {}

    /// Reads the element at whose start tag @p reader stands, through its end tag.
    explicit Revision(QXmlStreamReader& reader);
    void write(XmlWriter& writer) const;

    bool operator==(const Revision& other) const { return m_name == other.m_name; }
    bool operator<(const Revision& other) const { return m_numbers < other.m_numbers; }
    [[nodiscard]] const QString& hashKey() const { return m_name; }

    /// A name such as "1.2.2.1", and its numbers up to the first part that is none.
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QList<int>& numbers() const { return m_numbers; }
    void setName(const QString& name);

    [[nodiscard]] const TimeStamp& time() const { return m_time; }
    void setTime(const TimeStamp& time) { m_time = time; }

    /// Sets the time from a date of `cvs log`: "2026-12-26 22:12:12 +0900", or the older
    /// "2005/03/14 12:34:56", taken as local time. Any other text changes nothing.
    void setTimeStamp(const QString& text);

    [[nodiscard]] const QString& author() const { return m_author; }
    void setAuthor(const QString& author) { m_author = author; }

    [[nodiscard]] const QString& comments() const { return m_comments; }
    void setComments(const QString& comments) { m_comments = comments; }

private:
    QString m_name;
    QList<int> m_numbers;
    TimeStamp m_time;
    QString m_author;
    QString m_comments;
};

/// The revisions of one file, and when they were asked for.
class Revision::List : public QList<Revision>, private Counter
{
public:
    explicit List(const TimeStamp& creation = TimeStamp::now())
        : Counter("Revision::List"), m_creation(creation)
    {}

    using QList::count;

    [[nodiscard]] const TimeStamp& creation() const { return m_creation; }
    void setCreation(const TimeStamp& creation) { m_creation = creation; }

private:
    TimeStamp m_creation;
};
