#pragma once

#include "foundation/Counter.h"
#include "foundation/XmlError.h"

#include <QDomDocument>

/// A DOM document that remembers why it could not be parsed. To reach the resource file, use
/// ResourceFile, which does not load the elements of others.
class XmlDocument : public QDomDocument, private Counter
{
public:
    XmlDocument() : Counter("XmlDocument") {}

    /// Each returns whether the whole input parsed, and leaves the document empty if not. A device is
    /// opened if need be; the error names it if it is a file.
    bool setContent(QIODevice* device) { return setContent(device, m_error); }
    bool setContent(const QString& text) { return setContent(text, m_error); }
    bool setContent(QIODevice* device, XmlError& error);
    bool setContent(const QString& text, XmlError& error);

    [[nodiscard]] const XmlError& error() const { return m_error; }

    /// Puts @p element under the top element, in place of the child with its tag or else last. An empty
    /// document gets the top element "Resources"; one with another top element keeps it.
    void replaceChild(const QDomElement& element);

private:
    template <typename Source>
    bool _parse(const Source& source, XmlError& error);

    XmlError m_error;
};
