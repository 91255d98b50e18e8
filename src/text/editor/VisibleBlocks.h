#pragma once

#include "text/editor/ScrollPositionKeeper.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>

/// Calls @p visit with each paragraph that shows within the height of @p area, a part of the viewport, and
/// with its rectangle in the document. The cost does not depend on the length of the document.
template <std::invocable<const QTextBlock&, const QRectF&> Visitor>
void forEachVisibleBlock(const QTextEdit& editor, const QRect& area, Visitor visit)
{
    const QAbstractTextDocumentLayout* layout = editor.document()->documentLayout();
    const int bottom = area.bottom() + scrollPosition(editor).y();
    for (QTextBlock block = editor.cursorForPosition({0, area.top()}).block(); block.isValid();
         block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        if (rect.top() > bottom)
            return;
        visit(block, rect);
    }
}
