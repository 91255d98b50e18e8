/*
 * Numbers keys from one counter and records an association as a pointer on both sides, so that a
 * dying key can strike itself from its partners' lists.
 */
#include "text/editor/Key.h"

namespace Base {

Key::Key()
{
    static quint64 nextKey = 0;
    m_key = nextKey++;
}

Key::~Key()
{
    for (Key* other : std::exchange(m_associates, {}))
        other->m_associates.removeOne(this);
}

void Key::associate(Key& first, Key& second)
{
    if (first.m_associates.contains(&second))
        return;
    first.m_associates.append(&second);
    second.m_associates.append(&first);
}

void Key::dissociate(Key& first, Key& second)
{
    first.m_associates.removeOne(&second);
    second.m_associates.removeOne(&first);
}

} // namespace Base
