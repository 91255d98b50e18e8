#pragma once

#include <QList>

namespace Base {

/// Lets objects know of each other. An association holds both ways, and ends when either side is destroyed.
class Key
{
public:
    Key();
    virtual ~Key();
    Q_DISABLE_COPY_MOVE(Key)

    /// Unique within the process.
    [[nodiscard]] quint64 key() const { return m_key; }

    static void associate(Key& first, Key& second);
    static void dissociate(Key& first, Key& second);

    /// The associated objects of class @p T, oldest association first.
    template <typename T>
    [[nodiscard]] QList<T*> associates() const
    {
        QList<T*> found;
        for (Key* key : m_associates) {
            if (auto* object = dynamic_cast<T*>(key))
                found.append(object);
        }
        return found;
    }

private:
    quint64 m_key;
    QList<Key*> m_associates;
};

} // namespace Base
