/*
 * Points the descriptor below a C stream to a temporary file and puts the saved descriptor back in
 * the end.
 */
#include "CapturedOutput.h"

#include <unistd.h>

CapturedOutput::CapturedOutput(std::FILE* stream) : m_stream(stream), m_savedDescriptor(dup(fileno(stream)))
{
    // What was buffered before belongs to the old target.
    std::fflush(m_stream);
    if (!m_file.open() || dup2(m_file.handle(), fileno(m_stream)) < 0)
        qFatal("Cannot capture the output");
}

CapturedOutput::~CapturedOutput()
{
    // The rest still belongs to the file.
    std::fflush(m_stream);
    dup2(m_savedDescriptor, fileno(m_stream));
    close(m_savedDescriptor);
}

QString CapturedOutput::text() const
{
    QFile file(m_file.fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
