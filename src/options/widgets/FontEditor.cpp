/*
 * Keeps the edited font in m_font and shows it in a label that is itself set in that font. Both
 * setters and the chooser end in _updateLabel(), but only a choice by the user emits
 * fontChanged(), so loading a font does not look like an edit.
 */
#include "options/widgets/FontEditor.h"

#include "icons/IconEngine.h"
#include "icons/IconNames.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

FontEditor::FontEditor(QWidget* parent) : QWidget(parent), Counter("FontEditor"), m_label(new QLabel(this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFrameStyle(int{QFrame::StyledPanel} | QFrame::Sunken);
    QPalette colors = m_label->palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    m_label->setPalette(colors);

    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(IconEngine::get(IconNames::open));
    connect(button, &QToolButton::clicked, this, &FontEditor::_selectFont);
    // Focus given to the editor goes to its button, the one part that takes input.
    setFocusProxy(button);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(m_label, 1);
    layout->addWidget(button);

    _updateLabel();
}

void FontEditor::setFont(const QFont& font)
{
    m_font = font;
    _updateLabel();
}

void FontEditor::setFont(const QString& text)
{
    // An empty text stands for the application's default font.
    QFont font;
    if (!text.isEmpty())
        font.fromString(text);
    setFont(font);
}

void FontEditor::_selectFont()
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, m_font, this);
    if (!accepted)
        return;

    // Set before the signal, so that a receiver calling font() gets the new one.
    setFont(chosen);
    emit fontChanged(chosen);
}

void FontEditor::_updateLabel()
{
    m_label->setText(tr("%1, %2pt").arg(m_font.family(), QString::number(m_font.pointSize())));
    m_label->setFont(m_font);
}
