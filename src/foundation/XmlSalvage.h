#pragma once

#include <QByteArray>

class XmlWriter;

namespace XmlSalvage {

/// Writes a resource file of all that is intact in the @p damaged one, which reads back as intact. An owner's
/// element, and a list, keep what is intact in them; a record is kept whole or not at all, and a record
/// within a record is none.
///
/// A file whose only fault is nesting deeper than a reader follows loses just the records that hold it. In
/// any other, a parser cannot go on after an error, so the way back in is found by the indentation of
/// XmlWriter. Either way, one rule tells a list from a record.
void writeResources(const QByteArray& damaged, XmlWriter& writer);

} // namespace XmlSalvage
