/*
 * Wraps each replacement of the content in a cross-fade and attaches a ScrollObject to the editor.
 * The overrides hand fade() a function that calls the TextEditor version by its qualified name; an
 * unqualified call would come back to the override and recurse.
 */
#include "text/AnimatedTextEditor.h"

#include "foundation/DebugOutput.h"
#include "widgets/ScrollObject.h"
#include "widgets/TransitionWidget.h"

AnimatedTextEditor::AnimatedTextEditor(QWidget* parent)
    : TextEditor(parent), m_transition(new TransitionWidget(this, TransitionWidget::SHOW))
{
    DebugOutput::write("AnimatedTextEditor::AnimatedTextEditor.\n");
    new ScrollObject(this);
}

AnimatedTextEditor::~AnimatedTextEditor()
{
    DebugOutput::write("AnimatedTextEditor::~AnimatedTextEditor.\n");
}

void AnimatedTextEditor::setPlainText(const QString& text)
{
    m_transition->fade([&] { TextEditor::setPlainText(text); });
}

void AnimatedTextEditor::setHtml(const QString& text)
{
    m_transition->fade([&] { TextEditor::setHtml(text); });
}

void AnimatedTextEditor::clear()
{
    m_transition->fade([this] { TextEditor::clear(); });
}
