/*
 * Drives two item views through their delegates, using key events, size queries and a grabbed
 * picture. One case edits a tree cell in place and waits for the model to change; the other fills
 * a list and checks how its width, size hints and painting follow from the entries. The cases
 * share no state, as each builds its own model and view.
 */
#include "ViewTesting.h"
#include "views/SimpleListView.h"
#include "views/TextEditionDelegate.h"
#include "views/TreeView.h"

#include <QLineEdit>
#include <QStringListModel>

class DelegatesTest : public QObject
{
    Q_OBJECT

private slots:
    void aCellIsEditedInPlace()
    {
        QStringListModel model({"old"});
        TreeView view;
        view.setModel(&model);
        view.setItemDelegate(new TextEditionDelegate(&view));
        QVERIFY(showActive(view));
        clickRow(view, model.index(0));
        QTest::keyClick(&view, Qt::Key_F2);

        auto* editor = view.findChild<QLineEdit*>();
        QVERIFY(editor && !editor->hasFrame());
        QCOMPARE(editor->geometry(), view.visualRect(model.index(0)));
        // The cursor goes behind "old" first, so that the typed letters are appended even if the
        // editor opened with its text selected.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "er");
        QTest::keyClick(editor, Qt::Key_Return);
        // Polled, since the edit may reach the model only once the event loop runs.
        QTRY_COMPARE(model.stringList(), QStringList("older"));
    }

    void theSimpleListFitsItsWidestItem()
    {
        EntryList model;
        SimpleListView view;
        view.setModel(&model);
        QCOMPARE(view.width(), 25);

        const int edge = view.style()->pixelMetric(QStyle::PM_IconViewIconSize);
        QPixmap pixmap(edge, edge);
        pixmap.fill(Qt::red);
        const QString longName = "a page whose name is far too long for a single line";
        for (const QString& name : {QString(), QString("b"), longName})
            model.add(Entry{name, 0, {}, QIcon(pixmap)});
        const auto size = [&](const QString& name) { return view.sizeHintForIndex(model.row(name)); };

        const int line = view.fontMetrics().height();
        // An empty name adds no height to that of the icon.
        QCOMPARE(size({}), QSize(edge + line, edge));
        QVERIFY(size(longName).height() >= size("b").height() + line);
        // With an edge of 32 and a line height of 16, the limit is 16 + max(96, 128) + 1 = 145
        // pixels.
        QVERIFY(size(longName).width() <= line + std::max(3 * edge, 8 * line) + 1);
        QCOMPARE(view.width(), size(longName).width() + 25);

        QVERIFY(showActive(view));
        const QRect item = view.visualRect(model.row("b"));
        QCOMPARE(view.viewport()->grab().toImage().pixelColor(item.center().x(), item.top() + 5), Qt::red);
    }
};

QTEST_MAIN(DelegatesTest)
#include "DelegatesTest.moc"
