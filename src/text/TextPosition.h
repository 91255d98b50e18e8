#pragma once

#include "foundation/Counter.h"

/// A place in a text: a paragraph and an index within it, both counted from 0.
class TextPosition : public Counter
{
public:
    explicit TextPosition(int paragraph = 0, int index = 0)
        : Counter("TextPosition"), m_paragraph(paragraph), m_index(index)
    {}

    [[nodiscard]] int paragraph() const { return m_paragraph; }
    [[nodiscard]] int index() const { return m_index; }

private:
    int m_paragraph;
    int m_index;
};
