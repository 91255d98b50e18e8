#include "foundation/Console.h"

#include <cstdio>

namespace {

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace

void Console::print(const QString& text)
{
    write(stdout, text);
}

void Console::printError(const QString& text)
{
    write(stderr, text);
}
