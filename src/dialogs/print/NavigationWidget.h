#pragma once

#include "foundation/Counter.h"

#include <QWidget>

class QIntValidator;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Print {

/// Shows the number of the current page, and turns the pages by arrows, by typing and by the wheel.
class NavigationWidget : public QWidget, public Counter
{
    Q_OBJECT

public:
    explicit NavigationWidget(QWidget* parent);

    /// Shows the number @p page, and emits nothing.
    void setPage(int page);

public slots:
    /// Sets the number of pages, which has to be positive to count.
    void setPages(int pages);

signals:
    /// The user has turned to @p page; the first is 1.
    void pageChanged(int page);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void _previousPage();
    void _nextPage();
    void _updatePage();
    void _updateButtons();

private:
    QToolButton* _makeButton(const QString& iconName, void (NavigationWidget::*turn)());
    [[nodiscard]] int _page() const;
    void _turnBy(int pages);

    int m_pages = 1;
    QToolButton* m_previousButton;
    QLineEdit* m_editor;
    QLabel* m_countLabel;
    QToolButton* m_nextButton;
    QIntValidator* m_validator;
};

} // namespace Print
