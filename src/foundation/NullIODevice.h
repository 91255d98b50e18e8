#pragma once

#include <QIODevice>

/// A device that is open for writing and drops all that it is given.
class NullIODevice : public QIODevice
{
public:
    NullIODevice() { setOpenMode(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};
