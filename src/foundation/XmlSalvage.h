#pragma once

#include <QByteArray>

class XmlWriter;

namespace XmlSalvage {

/// Writes a well-formed resource file of all that is intact in the @p damaged one. A list keeps its intact
/// entries; a record is kept whole or not at all.
///
/// A file whose only fault is nesting deeper than a reader follows loses just the records that hold it. In
/// any other, a parser cannot go on after an error, so the way back in is found by the indentation of
/// XmlWriter.
void writeResources(const QByteArray& damaged, XmlWriter& writer);

} // namespace XmlSalvage
