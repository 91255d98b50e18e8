#include "foundation/XmlError.h"

XmlError::XmlError(const File& file, const QString& message, int line, int column)
    : Counter("XmlError"), m_file(file), m_message(message), m_line(line), m_column(column)
{}

void XmlError::clear()
{
    *this = XmlError({}, {}, -1, -1);
}

QString XmlError::toString() const
{
    const QString text = QString("message: %1 at line %2, column %3")
                             .arg(m_message, QString::number(m_line), QString::number(m_column));
    return m_file.isEmpty() ? text : m_file + ": " + text;
}

QTextStream& operator<<(QTextStream& stream, const XmlError& error)
{
    return stream << error.toString();
}
