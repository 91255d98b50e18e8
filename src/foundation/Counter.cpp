/*
 * Looks the cell up once here; copies only share its pointer.
 */
#include "foundation/Counter.h"

#include "foundation/CounterMap.h"

Counter::Counter(const char* className) : m_cell(&CounterMap::get().counter(className))
{
    _add(1);
}
