#pragma once

#include "foundation/XmlError.h"

#include <QDomElement>
#include <QXmlStreamReader>

/// A stream reader that can also hand out the element it stands on as a small DOM, so that a long list
/// is read record by record:
///
///     while (reader.readNextStartElement())
///         records.append(Record(reader.readElement()));
class XmlReader : public QXmlStreamReader
{
public:
    /// Nothing of ours nests nearly as deep, and a DOM without a limit can exhaust the stack.
    static constexpr int maximumDepth = 64;

    explicit XmlReader(QIODevice* device);
    explicit XmlReader(const QByteArray& data);

    /// Reads from the current start tag through its end tag. The result needs no document to be kept
    /// alive. It is null after an error, and nesting beyond `maximumDepth` is one.
    [[nodiscard]] QDomElement readElement();

    /// Reads on to the end of the element that it is in, or of the input, and tells whether all that it read
    /// is well-formed and nested no deeper than `maximumDepth`, the reader being at @p depth to begin with.
    bool readThrough(int depth = 0);

    [[nodiscard]] bool isNestedTooDeeply() const { return error() == CustomError; }

    /// Describes the current error as one in @p file.
    [[nodiscard]] XmlError xmlError(const File& file = {}) const;

private:
    void _raiseNestingError();
    QDomElement _readElement(int depth);
};
