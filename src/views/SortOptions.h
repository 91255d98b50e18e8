#pragma once

#include <QString>

class QHeaderView;

/// Keeps the sort indicator of a view's header in two options. Without a name it keeps nothing.
class SortOptions
{
public:
    /// @p viewName is the class that the traces name.
    SortOptions(QHeaderView& header, const char* viewName) : m_header(header), m_viewName(viewName) {}

    /// Applies the options of that name, or creates them when one is missing. Returns whether the name is
    /// new.
    bool setName(const QString& name);

    [[nodiscard]] bool hasName() const { return !m_columnOptionName.isEmpty(); }
    [[nodiscard]] QString columnOptionName() const { return m_columnOptionName; }
    [[nodiscard]] QString orderOptionName() const { return m_orderOptionName; }

    /// Moves the indicator to where the options have it.
    void update();
    void save() const;

private:
    [[nodiscard]] bool _isStored() const;

    QHeaderView& m_header;
    const char* m_viewName;
    QString m_columnOptionName;
    QString m_orderOptionName;
};
