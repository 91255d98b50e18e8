/*
 * Checks how GridLayout hands out cells to items added without a position, and how GridLayoutItem
 * manages a row made of a label and a value. Each test starts from a two-column grid installed on
 * a widget of its own, then reads the result back through itemAtPosition().
 */
#include "support/gui/WidgetProbes.h"
#include "widgets/GridLayout.h"
#include "widgets/GridLayoutItem.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

GridLayout* twoColumnsOn(QWidget& widget)
{
    auto* grid = new GridLayout;
    grid->setMaxCount(2);
    widget.setLayout(grid);
    return grid;
}

} // namespace

class GridLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void fillsRowByRowWithColumnAlignments()
    {
        QWidget widget;
        GridLayout* grid = twoColumnsOn(widget);
        grid->setColumnAlignment(0, Qt::AlignRight);
        grid->addWidget(new QLabel);
        grid->addLayout(new QHBoxLayout);
        grid->addWidget(new QLabel, Qt::AlignHCenter);
        // An explicit cell moves the running position too: row 2 stays empty, and the next free
        // cell is column 0 of row 4. Spanning both columns, the label does not take column 0's
        // right alignment.
        grid->addWidget(new QLabel, 3, 0, 1, 2);

        QCOMPARE(grid->itemAtPosition(0, 0)->alignment(), Qt::AlignRight);
        QVERIFY(grid->itemAtPosition(0, 1)->layout());
        QCOMPARE(grid->itemAtPosition(1, 0)->alignment(), Qt::AlignHCenter);
        QCOMPARE(grid->itemAtPosition(3, 1)->alignment(), Qt::Alignment());
        QCOMPARE(grid->currentRow(), 4);
        QCOMPARE(grid->currentColumn(), 0);

        // With a limit of 0 the two widgets go below each other, into rows 4 and 5, and column 0's
        // alignment no longer applies.
        grid->setMaxCount(0);
        grid->addWidget(new QLabel);
        grid->addWidget(new QLabel);
        QCOMPARE(grid->itemAtPosition(5, 0)->alignment(), Qt::Alignment());
    }

    void rowHidesWhileItsValueIsEmpty()
    {
        QWidget widget;
        GridLayout* grid = twoColumnsOn(widget);
        GridLayoutItem item(&widget, grid);
        const QSignalSpy changed(&item, &GridLayoutItem::visibilityChanged);

        item.setText("first");
        item.setText("");
        // Repeating the empty text must not signal again. The four calls give two signals: hidden
        // at the first empty text, shown at "again".
        item.setText("");
        // A layout item counts as empty when its widget is hidden, so this covers both halves of
        // the row.
        QVERIFY(grid->itemAtPosition(0, 0)->isEmpty() && grid->itemAtPosition(0, 1)->isEmpty());
        item.setText("again");
        QCOMPARE(QList<QVariantList>(changed), (QList<QVariantList>{{false}, {true}}));
    }

    void valuesAreShownLiterallyAndWholeIfThereIsRoom()
    {
        const QString name = "<b>a file with a rather long name</b>.txt";
        QWidget widget;
        GridLayout* grid = twoColumnsOn(widget);
        GridLayoutItem plain(&widget, grid);
        GridLayoutItem elided(&widget, grid, GridLayoutItem::Elide | GridLayoutItem::Selectable);
        plain.setText(name);
        elided.setText(name);
        // Labels get their real widths only once the window is laid out, and eliding depends on
        // them.
        QVERIFY(showExposed(widget));

        for (const int row : {0, 1}) {
            const auto* value = qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
            // The tags must come back as typed, and the eliding label must not shorten the name
            // when it has room.
            QCOMPARE(value->text(), name);
            QCOMPARE(value->textFormat(), Qt::PlainText);
            QCOMPARE(value->textInteractionFlags().testFlag(Qt::TextSelectableByMouse), row == 1);
        }
    }
};

QTEST_MAIN(GridLayoutTest)
#include "GridLayoutTest.moc"
