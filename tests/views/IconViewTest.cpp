/*
 * Exercises a grid of icon cells by sending it keys, clicks, drags and model changes, then reading
 * back cell rectangles, selected names and grabbed pixels. Before each case init() builds a new
 * application, model and view with seven entries in three columns, and many expected values rest
 * on that shape. The helpers find cells by entry name in m_model, so cases that attach another
 * model ask the view by index instead. cleanup() destroys the view while its application still
 * exists.
 */
#include "ViewTesting.h"
#include "support/TestApplication.h"
#include "views/IconView.h"
#include "widgets/ScrollObject.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QRubberBand>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTimer>

#include <memory>

namespace {

/// Has room for three columns of cells with an icon of 90 pixels.
constexpr QSize threeColumns(400, 500);

// Takes the list by value, so the caller's entries keep their icons. The pixmap is larger than the
// 90 pixels used by init() because QIcon scales down but not up; a smaller one would not fill the
// icon area.
QList<Entry> withIcons(QList<Entry> entries)
{
    QPixmap pixmap(128, 128);
    pixmap.fill(Qt::red);
    const QIcon icon(pixmap);
    for (Entry& entry : entries)
        entry.icon = icon;
    return entries;
}

} // namespace

class IconViewTest : public QObject
{
    Q_OBJECT

    [[nodiscard]] QRect cell(const char* name) const { return m_view->visualRect(m_model->row(name)); }

    void click(const char* name, Qt::KeyboardModifiers modifiers = {})
    {
        clickRow(*m_view, m_model->row(name), modifiers);
    }

    void press(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, modifiers, point);
    }

    void release(QPoint point) { QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, point); }

    std::unique_ptr<TestApplication> m_application;
    std::unique_ptr<EntryList> m_model;
    std::unique_ptr<IconView> m_view;

private slots:
    /// Shows:  a b c / d e f / g
    void init()
    {
        m_application = std::make_unique<TestApplication>();
        // Set before the view is created, so that it starts with this icon size and without smooth
        // scrolling; a case that needs other values configures them itself.
        m_application->configure("ICON_VIEW_PIXMAP_SIZE", 90);
        m_application->configure("SMOOTH_SCROLLING_ENABLED", false);
        m_model = std::make_unique<EntryList>();
        m_model->set(withIcons(Entry::list("a b c d e f g")));
        m_view = std::make_unique<IconView>();
        m_view->setModel(m_model.get());
        // The cases with Shift expect one unbroken range between anchor and current cell, which
        // this mode provides.
        m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
        QVERIFY(showActive(*m_view, threeColumns));
    }

    void cleanup()
    {
        // The view goes first, as it uses the other two. The model stays until the next init()
        // replaces it, when no view refers to it any more.
        m_view.reset();
        m_application.reset();
    }

    void cellsReflow()
    {
        // Three cells, two spaces and the margins leave 40 pixels for four gaps.
        QCOMPARE(cell("a").topLeft(), QPoint(25, 15));
        // A cell is 90 + 10 = 100 pixels wide. 400 - 3 * 100 - 2 * 15 - 2 * 15 leaves the 40, so
        // each gap gets 10: "a" starts at 15 + 10 = 25 and "c" two steps of 100 + 15 + 10 later,
        // at 275.
        QCOMPARE(cell("c").topLeft(), QPoint(275, 15));
        QCOMPARE(cell("d").topLeft(), QPoint(25, 15 + cell("a").height() + 15));
        // QRect::bottomRight() is the last pixel inside the cell, so one pixel further down must
        // already miss it.
        QCOMPARE(m_view->indexAt(cell("e").bottomRight()), m_model->row("e"));
        QVERIFY(!m_view->indexAt(cell("e").bottomRight() + QPoint(0, 1)).isValid());
        QCOMPARE(m_view->verticalScrollBar()->maximum(), 0);

        m_view->resize(100, 300);
        QTRY_COMPARE(cell("b").left(), cell("a").left());
        m_view->scrollTo(m_model->row("g"));
        QCOMPARE(cell("g").bottom(), m_view->viewport()->rect().bottom());

        m_view->resize(threeColumns);
        m_application->configure("ICON_VIEW_PIXMAP_SIZE", 20);
        // Seven cells of 20 + 10 pixels share one line. It is packed from the margin and the spare
        // width is not spread: "g" starts at 15 + 6 * 45 = 285.
        QTRY_COMPARE(cell("g").topLeft(), QPoint(15 + 6 * (30 + 15), 15));
    }

    void aWideCellFurtherDownTakesAColumnAway()
    {
        m_application->configure("ICON_VIEW_PIXMAP_SIZE", 20);
        m_model->add(withIcons(Entry::list("h")));
        // Eight small cells need 8 * 30 + 7 * 15 + 2 * 15 = 375 of the 400 pixels, so "h" still
        // fits on the first line.
        QCOMPARE(cell("h").top(), cell("a").top());

        const QByteArray name = "z" + QByteArray(60, 'm');
        m_model->add(withIcons(Entry::list(name)));
        // In eight columns the ninth cell would sit below "a" and widen that column. At a width of
        // 110 the line would need 375 + 80 = 455 pixels, so a column is given up and "h" moves
        // down.
        QVERIFY(cell("h").top() > cell("a").top());
        QVERIFY(cell(name).width() <= 110 && cell(name).height() > 2 * cell("a").height());
    }

    void aCellGivenANewValueIsMeasuredAgain()
    {
        const int height = cell("b").height();
        // The model already has a "b"; this entry brings the same name without an icon, so a
        // height remembered from before would be too large.
        m_model->add(Entry::list("b"));
        QVERIFY(cell("b").height() < height);
        QCOMPARE(cell("b").top(), cell("a").top());

        m_model->add(withIcons(Entry::list("b")));
        QCOMPARE(cell("b").height(), height);
    }

    void aRowShowsNothingOfItsPredecessor()
    {
        // Painting the old rows first gives the view a chance to keep something of row 0 that
        // could wrongly show up for the new one.
        m_view->grab();
        m_model->set({Entry()});
        // Without icon and text only the 10 pixels remain that every cell adds around its content.
        QCOMPARE(cell("").size(), QSize(10, 10));

        const QImage picture = m_view->viewport()->grab().toImage();
        // Copying the picture gives the blank one the same size and format, so the comparison
        // depends on the pixels alone.
        QImage blank = picture;
        blank.fill(m_view->palette().color(QPalette::Base));
        QCOMPARE(picture, blank);
    }

    void followsOtherModelsToo()
    {
        QStringListModel model({"a", "b"});
        m_view->setModel(&model);
        const QRect narrow = m_view->visualRect(model.index(0));
        model.setData(model.index(0), "much wider");
        QVERIFY(m_view->visualRect(model.index(0)).width() > narrow.width());
        model.insertRow(2);
        QVERIFY(m_view->visualRect(model.index(2)).isValid());
        model.removeRows(0, 3);
        QVERIFY(!m_view->indexAt(narrow.center()).isValid());
        // Nothing is compared here: the key only has to be handled while the model has no rows.
        QTest::keyClick(m_view.get(), Qt::Key_Down);
    }

    /// A cell keeps no copy of its text, and paints the model's.
    void paintsTheTextOfTheModel()
    {
        QStringListModel model({"a", "b"});
        m_view->setModel(&model);
        // The second comparison with this picture also shows that going back to the old text
        // leaves no trace of "w".
        const QImage before = m_view->viewport()->grab().toImage();
        model.setData(model.index(0), "w");
        QVERIFY(m_view->viewport()->grab().toImage() != before);
        model.setData(model.index(0), "a");
        QCOMPARE(m_view->viewport()->grab().toImage(), before);
    }

    void keysSelect_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("selected");

        QTest::newRow("right wraps") << "c"
                                     << "Right"
                                     << "d";
        QTest::newRow("the first stays") << "a"
                                         << "Left, Up, PgUp"
                                         << "a";
        QTest::newRow("the last stays") << "g"
                                        << "Right, Down, PgDown"
                                        << "g";
        // There is no cell right below "f", so the last one is taken.
        QTest::newRow("down into a short line") << "f"
                                                << "Down"
                                                << "g";
        QTest::newRow("up") << "e"
                            << "Up"
                            << "b";
        QTest::newRow("page down") << "a"
                                   << "PgDown"
                                   << "g";
        QTest::newRow("page up") << "g"
                                 << "PgUp"
                                 << "a";
        QTest::newRow("shift extends") << "b"
                                       << "Shift+Down, Shift+Right"
                                       << "b c d e f";
        // Shift+End first selects "c" to "g". Shift+Home then spans from the same anchor to "a",
        // which drops "d" to "g".
        QTest::newRow("shift turns at the anchor") << "c"
                                                   << "Shift+End, Shift+Home"
                                                   << "a b c";
        // Shift+Down goes from "a" to "d", and Right selects "e" alone and makes it the anchor, so
        // the last key yields "e f" and not a range from "a".
        QTest::newRow("a plain key moves the anchor") << "a"
                                                      << "Shift+Down, Right, Shift+Right"
                                                      << "e f";
    }

    void keysSelect()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        // The click makes the start cell both current and anchor. A QKeySequence holds at most
        // four keys, which limits the length of a row's "keys".
        click(qPrintable(start));
        QTest::keySequence(m_view.get(), QKeySequence(keys));
        QTEST(selectedNames(*m_view), "selected");
    }

    void pageKeysMoveByWhatIsInSight()
    {
        m_model->set(withIcons(Entry::numbered(300)));
        click("n0001");
        QTest::keySequence(m_view.get(), QKeySequence("PgDown, PgDown"));
        // A page is two lines of three cells here, so two pages lead from 1 to 1 + 2 * 6 = 13, in
        // the same column.
        QCOMPARE(currentName(*m_view), "n0013");
        QVERIFY(m_view->viewport()->rect().contains(cell("n0013")));
        QTest::keyClick(m_view.get(), Qt::Key_PageUp);
        QCOMPARE(currentName(*m_view), "n0007");
    }

    void pageKeysGlideToTheCellTheyMoveTo()
    {
        m_application->configure("SMOOTH_SCROLLING_ENABLED", true);
        m_model->set(withIcons(Entry::numbered(300)));
        click("n0001");
        QScrollBar* bar = m_view->verticalScrollBar();

        QTest::keySequence(m_view.get(), QKeySequence("PgDown, PgDown"));
        QCOMPARE(currentName(*m_view), "n0013");
        // The current cell changes at once, while the scroll bar moves only later. The second key
        // therefore has to count from the current cell and not from what is in sight.
        QCOMPARE(bar->value(), 0);
        QTRY_VERIFY(m_view->viewport()->rect().contains(cell("n0013")));
        const int shown = bar->value();
        QVERIFY(shown > 0);
        QTRY_VERIFY(!m_view->findChild<ScrollObject*>()->isScrolling());
        // The glide must end where the cell has just come fully into sight, without running on.
        QCOMPARE(bar->value(), shown);

        QTest::keyClick(m_view.get(), Qt::Key_PageUp);
        QTest::keyClick(m_view.get(), Qt::Key_PageUp);
        QCOMPARE(currentName(*m_view), "n0001");
        QCOMPARE(bar->value(), shown);
        QTRY_VERIFY(m_view->viewport()->rect().contains(cell("n0001")));
    }

    void shiftClickExtendsFromAnAnchorThatFollowsItsRow()
    {
        m_view->setDragEnabled(true);
        // No cell was clicked before, so there is no anchor to extend from and only "b" is
        // selected.
        click("b", Qt::ShiftModifier);
        QCOMPARE(selectedNames(*m_view), "b");

        // Reversing the order moves "b" from row 1 to row 5 and leaves "f" in row 1. An anchor
        // kept as a row number would select "e f" below.
        m_view->header()->setSortIndicator(0, Qt::DescendingOrder);
        press(cell("e").center(), Qt::ShiftModifier);
        // Dragging is enabled, but such a small movement stays below Qt's default start distance
        // and must neither begin a drag nor alter the selection.
        movePointer(*m_view, cell("e").center() + QPoint(1, 1), Qt::LeftButton);
        release(cell("e").center());
        QCOMPARE(selectedNames(*m_view), "b c d e");

        click("c");
        QCOMPARE(selectedNames(*m_view), "c");
    }

    void aDoubleClickActivates()
    {
        m_view->setDragEnabled(true);
        const QSignalSpy activated(m_view.get(), &IconView::activated);
        // The events enter through the window, which is the view itself, so the point is mapped
        // from the viewport to its parent.
        QTest::mouseDClick(m_view->windowHandle(), Qt::LeftButton, {},
                           m_view->viewport()->mapToParent(cell("e").center()));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(selectedNames(*m_view), "e");
    }

    void theBandSelectsWhatItTouches()
    {
        click("a");
        const auto* band = m_view->findChild<QRubberBand*>();
        // This point lies in the space beside and below "f", so the press hits no cell: it clears
        // the selection and starts a band.
        press(cell("f").bottomRight() + QPoint(5, 5));
        QCOMPARE(selectedNames(*m_view), "");
        movePointer(*m_view, cell("a").center(), Qt::LeftButton);
        // The band first reaches "a" and then shrinks back to "b", so "a" and "d" must be
        // deselected again.
        movePointer(*m_view, cell("b").center(), Qt::LeftButton);
        QVERIFY(band->isVisible());
        release(cell("b").center());
        QVERIFY(!band->isVisible());
        QCOMPARE(selectedNames(*m_view), "b c e f");
    }

    void theBandScrollsAndKeepsItsStart()
    {
        m_model->set(withIcons(Entry::numbered(18)));
        const QPoint below(cell("n0000").center().x(), threeColumns.height() + 20);
        press({5, 5});
        movePointer(*m_view, below, Qt::LeftButton);
        // The pointer rests below the viewport, so the view has to go on scrolling without further
        // events. The band's start must scroll with the content; fixed to the viewport, it would
        // lose "n0000" and the lines after it. The wait ends as soon as the first column is
        // selected.
        QTRY_COMPARE_WITH_TIMEOUT(selectedNames(*m_view), "n0000 n0003 n0006 n0009 n0012 n0015", 60'000);
        release(below);
    }

    void aDragCarriesAllRowsButShowsThoseInSight()
    {
        m_model->set(withIcons(Entry::numbered(1000)));
        m_view->setDragEnabled(true);
        m_view->selectAll();
        const QPoint start = cell("n0004").center();

        QImage picture;
        QPoint hotSpot;
        QByteArray data;
        QTimer watcher;
        // A running drag has its own event loop and keeps movePointer() from returning, so a timer
        // looks at the QDrag from inside that loop. Copies are taken before cancelling, because
        // the drag does not outlive it.
        watcher.callOnTimeout(this, [&] {
            if (const auto* drag = m_view->findChild<QDrag*>()) {
                picture = drag->pixmap().toImage();
                hotSpot = drag->hotSpot();
                data = drag->mimeData()->data(m_model->mimeTypes().first());
                QDrag::cancel();
            }
        });
        watcher.start(10);
        press(start);
        movePointer(*m_view, start + QPoint(1, 0), Qt::LeftButton);
        // The first movement is too short to start a drag; this one exceeds the default distance.
        movePointer(*m_view, start + QPoint(40, 0), Qt::LeftButton);

        // The caller owns what mimeData() returns. Equal data means that the rows out of sight are
        // carried too.
        const std::unique_ptr<QMimeData> all(m_model->mimeData(m_model->indexes(0)));
        QCOMPARE(data, all->data(m_model->mimeTypes().first()));
        QVERIFY(picture.height() > 400 && picture.height() <= m_view->viewport()->height());
        // The picture begins at the first visible cell, and the hot spot is where the button went
        // down, not where the pointer was when the drag began.
        QCOMPARE(hotSpot, start - cell("n0000").topLeft());
        QCOMPARE(picture.pixelColor(hotSpot), Qt::red);
        release(start);
    }
};

QTEST_MAIN(IconViewTest)
#include "IconViewTest.moc"
