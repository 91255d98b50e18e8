#include "cvs/ScratchFileWriter.h"

#include <QFile>

namespace {

bool holds(const File& name, const QByteArray& contents)
{
    QFile file(name);
    return !name.isLink() && file.size() == contents.size() && file.open(QIODevice::ReadOnly) &&
           file.readAll() == contents;
}

} // namespace

File ScratchFileWriter::name(const File& file, const QString& revision, int attempt)
{
    QString infix = QString(revision).replace(u' ', u'_').replace(u'/', u'_');
    if (attempt > 1)
        infix += u'_' + QString::number(attempt);
    return file.truncatedName() + u'-' + infix + u'.' + file.extension();
}

File ScratchFileWriter::write(const File& file, const QString& revision, const QByteArray& contents)
{
    for (int attempt = 1;; ++attempt) {
        const File candidate = name(file, revision, attempt);
        if (m_written.contains(candidate) && holds(candidate, contents))
            return candidate;

        // An exclusive open also refuses a link, even one that leads nowhere.
        QFile scratch(candidate);
        if (!scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (candidate.exists() || candidate.isLink())
                continue;
            return {};
        }

        if (scratch.write(contents) != contents.size() || !scratch.flush()) {
            // By name: the open file refuses to be removed while its buffer cannot be written.
            QFile::remove(candidate);
            return {};
        }
        m_written.insert(candidate);
        return candidate;
    }
}
