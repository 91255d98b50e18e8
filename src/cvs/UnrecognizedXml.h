#pragma once

#include "foundation/DebugOutput.h"

#include <QXmlStreamReader>

/// How the readers of the caches pass over what they do not know: always with a line on the debug channel.
namespace UnrecognizedXml {

inline void reportAttribute(const QXmlStreamAttribute& attribute)
{
    DebugOutput::trace(0, "unrecognized attachment attribute: \"", attribute.name(), '"');
}

inline void skipChild(QXmlStreamReader& reader, const char* prefix = "")
{
    DebugOutput::trace(0, prefix, "unrecognized child ", reader.name(), '.');
    reader.skipCurrentElement();
}

} // namespace UnrecognizedXml
