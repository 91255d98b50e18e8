#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>

/// What a user does in the configuration dialogs and their lists, with real clicks and keys.
namespace ConfigurationUser {

/// Returns the widget in @p window that edits @p option, or null.
template <typename Widget>
[[nodiscard]] Widget* optionWidget(const QWidget& window, const QString& option)
{
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (widget->optionName() == option)
            return widget;
    }
    return nullptr;
}

/// Tells whether @p window has an enabled button that reads @p text.
[[nodiscard]] inline bool offers(const QWidget& window, const QString& text)
{
    return std::ranges::any_of(window.findChildren<QPushButton*>(), [&](const QPushButton* button) {
        return button->text() == text && button->isEnabled();
    });
}

inline void toggle(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

/// Types @p text over the contents of the field inside @p widget.
inline void retype(QWidget* widget, const QString& text)
{
    QLineEdit* field = widget->findChild<QLineEdit*>();
    QWidget* target = field ? field : widget;
    QTest::keySequence(target, QKeySequence::SelectAll);
    QTest::keyClicks(target, text);
}

/// Returns the cell of @p column that shows @p text, at any depth.
[[nodiscard]] inline QModelIndex cell(const QAbstractItemView& view, int column, const QString& text)
{
    QModelIndexList parents{QModelIndex()};
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        for (int row = 0; row < view.model()->rowCount(parent); ++row) {
            if (const QModelIndex index = view.model()->index(row, column, parent); index.data() == text)
                return index;
            parents.append(view.model()->index(row, 0, parent));
        }
    }
    return {};
}

inline void click(QAbstractItemView& view, const QModelIndex& index)
{
    QVERIFY(index.isValid());
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

inline void editInPlace(QAbstractItemView& view, const QModelIndex& index, const QString& text)
{
    click(view, index);
    QTest::keyClick(&view, Qt::Key_F2);
    const QPointer<QWidget> editor = view.indexWidget(index);
    QVERIFY(editor);
    retype(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
}

} // namespace ConfigurationUser
