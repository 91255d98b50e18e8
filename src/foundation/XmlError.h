#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QTextStream>

/// Where and why an XML text could not be parsed.
class XmlError : private Counter
{
public:
    explicit XmlError(const File& file = {}, const QString& message = {}, int line = 0, int column = 0);

    [[nodiscard]] const File& file() const { return m_file; }
    void setFile(const File& file) { m_file = file; }

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] int line() const { return m_line; }
    [[nodiscard]] int column() const { return m_column; }

    /// Empties file and message, and sets line and column to -1.
    void clear();

    [[nodiscard]] QString toString() const;

private:
    File m_file;
    QString m_message;
    int m_line;
    int m_column;
};

QTextStream& operator<<(QTextStream& stream, const XmlError& error);
