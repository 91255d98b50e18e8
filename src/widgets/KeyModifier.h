#pragma once

#include <Qt>

/// The state of a lock key, such as Caps Lock.
class KeyModifier
{
public:
    enum State
    {
        Off,
        On,
        Unknown
    };

    explicit KeyModifier(Qt::Key key) : m_key(key) {}

    [[nodiscard]] Qt::Key key() const { return m_key; }

    /// Always Unknown, since Qt has no way to ask.
    [[nodiscard]] State state() const;

private:
    Qt::Key m_key;
};
