#pragma once

#include <QStringView>

/// Tells what a double click takes for one word: a run of characters of the same kind.
namespace TextSeparator {

enum class Kind
{
    WhiteSpace,
    Separator,
    Word
};

[[nodiscard]] inline Kind kindOf(QChar character)
{
    if (QStringView(u" \t\n").contains(character))
        return Kind::WhiteSpace;
    if (QStringView(uR"(,;.:?!&+-=*/|()'`{}[]<>"\%)").contains(character))
        return Kind::Separator;
    return Kind::Word;
}

} // namespace TextSeparator
