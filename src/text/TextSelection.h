#pragma once

#include <QMetaType>
#include <QString>

#include <utility>

/// A search request, as it travels between the find dialogs, the text editors and the list views.
class TextSelection
{
public:
    enum Flag
    {
        NONE = 0,
        BACKWARD = 1 << 0,
        CASE_SENSITIVE = 1 << 1,
        ENTIRE_WORD = 1 << 2, ///< Has no effect on a regular expression.
        REGEXP = 1 << 3,
        NO_INCREMENT = 1 << 4, ///< Start at the current match instead of after it.
        STARTS_WITH = 1 << 5,  ///< For lists: a cell matches only when it begins with the text.
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit TextSelection(QString text = {}, QString replaceText = {}, Flags flags = NONE)
        : m_text(std::move(text)), m_replaceText(std::move(replaceText)), m_flags(flags)
    {}

    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    [[nodiscard]] const QString& replaceText() const { return m_replaceText; }
    void setReplaceText(const QString& text) { m_replaceText = text; }

    [[nodiscard]] Flags flags() const { return m_flags; }
    [[nodiscard]] bool flag(Flag flag) const { return m_flags.testFlag(flag); }
    void setFlag(Flag flag, bool value) { m_flags.setFlag(flag, value); }

    [[nodiscard]] Qt::CaseSensitivity caseSensitivity() const
    {
        return flag(CASE_SENSITIVE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    }

    bool operator==(const TextSelection&) const = default;

private:
    QString m_text;
    QString m_replaceText;
    Flags m_flags;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TextSelection::Flags)
Q_DECLARE_METATYPE(TextSelection)
