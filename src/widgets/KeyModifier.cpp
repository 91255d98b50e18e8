/*
 * Answers Unknown for whatever key it was given.
 */
#include "widgets/KeyModifier.h"

#include "foundation/DebugOutput.h"

KeyModifier::State KeyModifier::state() const
{
    DebugOutput::write("KeyModifier::state.\n");
    return Unknown;
}
