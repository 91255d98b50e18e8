/*
 * Edits a cell in a line editor that is laid over it. The view has createEditor() make the editor,
 * has it filled and placed, and calls setModelData() to write its text back. The delegate keeps
 * nothing about an edit, as the text lives in the editor until then.
 */
#include "views/TextEditionDelegate.h"

#include "foundation/DebugOutput.h"
#include "text/AnimatedLineEditor.h"

TextEditionDelegate::TextEditionDelegate(QObject* parent)
    : TreeViewItemDelegate(parent), Counter("TextEditionDelegate")
{
    DebugOutput::write("TextEditionDelegate::TextEditionDelegate.\n");
}

QWidget* TextEditionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const
{
    DebugOutput::write("TextEditionDelegate::createEditor.\n");
    auto* editor = new AnimatedLineEditor(parent);
    // The cell's rectangle is all the room there is, and a frame would take some from the text.
    editor->setFrame(false);
    return editor;
}

void TextEditionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    DebugOutput::write("TextEditionDelegate::setEditorData.\n");
    // The cast is unchecked and relies on createEditor(), so a subclass that makes another kind of
    // editor must override this and setModelData() too.
    static_cast<AnimatedLineEditor*>(editor)->setText(index.data().toString());
}

void TextEditionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    DebugOutput::write("TextEditionDelegate::setModelData.\n");
    model->setData(index, static_cast<AnimatedLineEditor*>(editor)->text(), Qt::EditRole);
}

void TextEditionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    DebugOutput::write("TextEditionDelegate::updateEditorGeometry.\n");
    editor->setGeometry(option.rect);
}
