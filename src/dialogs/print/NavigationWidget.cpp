/*
 * The text of the line editor is the only record of the current page: _page() parses it, and the
 * buttons are enabled from the result. Arrows and wheel go through _turnBy(), which clamps the
 * number, shows it and emits pageChanged(); typing goes through _updatePage(), which emits only
 * for a number in range. setPage() shows a number from outside without a signal, so a view can
 * report its page without being told to turn.
 */
#include "dialogs/print/NavigationWidget.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "icons/IconSize.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace Print {

// _makeButton() runs while members are still being initialised, so it must not touch the editor,
// the label or the validator.
NavigationWidget::NavigationWidget(QWidget* parent)
    : QWidget(parent),
      Counter("Print::NavigationWidget"),
      m_previousButton(_makeButton(IconNames::previousPage, &NavigationWidget::_previousPage)),
      m_editor(new QLineEdit("1", this)),
      m_countLabel(new QLabel(this)),
      m_nextButton(_makeButton(IconNames::nextPage, &NavigationWidget::_nextPage)),
      m_validator(new QIntValidator(1, 1, this))
{
    DebugOutput::write("NavigationWidget::NavigationWidget.\n");

    m_editor->setValidator(m_validator);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->installEventFilter(this);
    // textEdited() is emitted for typing but not for setText(), which keeps setPage() and
    // setPages() silent.
    connect(m_editor, &QLineEdit::textEdited, this, &NavigationWidget::_updatePage);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_previousButton);
    layout->addWidget(m_editor);
    layout->addWidget(m_countLabel);
    layout->addWidget(m_nextButton);

    setPages(1);
}

void NavigationWidget::setPage(int page)
{
    DebugOutput::trace(1, "NavigationWidget::setPage - ", page);
    if (page == _page())
        return;
    m_editor->setText(QString::number(page));
    _updateButtons();
}

void NavigationWidget::setPages(int pages)
{
    DebugOutput::write("NavigationWidget::setPages.\n");
    if (pages <= 0)
        return;

    m_pages = pages;
    m_countLabel->setText(tr(" of %1").arg(pages));
    m_validator->setTop(pages);
    // From page 9, a new count of 4 shows page 4, without pageChanged().
    if (_page() > pages)
        m_editor->setText(QString::number(pages));
    m_editor->setFixedWidth(int(m_editor->text().size() + 1) * m_editor->fontMetrics().maxWidth());
    _updateButtons();
}

bool NavigationWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object != m_editor || event->type() != QEvent::Wheel)
        return QWidget::eventFilter(object, event);

    // Turning the wheel up gives a positive delta and goes back: 240 is -2 pages, -120 is 1 page.
    _turnBy(-static_cast<QWheelEvent*>(event)->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
    return true;
}

void NavigationWidget::_previousPage()
{
    DebugOutput::write("NavigationWidget::_previousPage.\n");
    _turnBy(-1);
}

void NavigationWidget::_nextPage()
{
    DebugOutput::write("NavigationWidget::_nextPage.\n");
    _turnBy(1);
}

void NavigationWidget::_updatePage()
{
    DebugOutput::write("NavigationWidget::_updatePage.\n");
    // While the user types, the field may be empty, which the validator allows and toInt() reads
    // as 0. Such states change nothing.
    if (_page() < 1 || _page() > m_pages)
        return;
    _updateButtons();
    emit pageChanged(_page());
}

void NavigationWidget::_updateButtons()
{
    m_previousButton->setEnabled(_page() > 1);
    m_nextButton->setEnabled(_page() < m_pages);
}

QToolButton* NavigationWidget::_makeButton(const QString& iconName, void (NavigationWidget::*turn)())
{
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(IconEngine::get(iconName));
    button->setIconSize(IconSize(IconSize::Medium));
    connect(button, &QToolButton::clicked, this, turn);
    return button;
}

int NavigationWidget::_page() const
{
    return m_editor->text().toInt();
}

void NavigationWidget::_turnBy(int pages)
{
    // On page 2 of 5, -3 gives -1 and is clamped to 1. The clamp needs m_pages to be at least 1,
    // which setPages() ensures.
    const int page = std::clamp(_page() + pages, 1, m_pages);
    if (page == _page())
        return;
    setPage(page);
    emit pageChanged(page);
}

} // namespace Print
