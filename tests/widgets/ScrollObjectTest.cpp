/*
 * Checks ScrollObject, which turns page keys and wheel notches on a scroll area into a glide of
 * the scroll bar. Each test builds a Fixture with both bars at 1000, sends input, and either waits
 * for the glide to end or moves its QTimeLine by hand to measure single steps. Options are
 * configured through the fixture's TestApplication before the input they are meant to affect.
 * Where Qt's own handling is expected, the bar is read at once, without waiting.
 */
#include "support/TestApplication.h"
#include "support/gui/WidgetProbes.h"
#include "widgets/ScrollObject.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimeLine>

namespace {

constexpr int line = 20;
// What one notch scrolls: three lines, the wheel setting made in Fixture, of 20 pixels each, so
// 60.
constexpr int notch = 3 * line;
constexpr int start = 1000;

struct Fixture
{
    Fixture()
    {
        QApplication::setWheelScrollLines(3);
        area.setWidget(new QWidget);
        area.widget()->resize(5000, 5000);
        QVERIFY(showExposed(area));
        for (QScrollBar* bar : {vertical, area.horizontalScrollBar()}) {
            bar->setSingleStep(line);
            // A bar limits its value to its range, which is there only once the 5000 pixel
            // contents are laid out. Hence this comes after showing the area.
            bar->setValue(start);
        }
    }

    void turnWheel(QPoint angle, Qt::KeyboardModifiers modifiers = {}, QWidget* over = nullptr)
    {
        // No pixel delta and no scroll phase, as from an ordinary wheel; an angle of 120 is one
        // notch. Negative vertical angles scroll down.
        QWheelEvent event({5, 5}, {5, 5}, {}, angle, {}, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over ? over : area.viewport(), &event);
    }

    /// Runs the glide's clock on by @p ticks of a twentieth of its course, and returns the longest move of
    /// the bar in one tick.
    int tick(int ticks)
    {
        auto* clock = scroller->findChild<QTimeLine*>();
        int longest = 0;
        // Ends early when the glide does, so a large count simply means "run to the end".
        for (; clock && ticks > 0 && scroller->isScrolling(); --ticks) {
            const int before = vertical->value();
            clock->setCurrentTime(clock->currentTime() + clock->duration() / 20);
            longest = std::max(longest, qAbs(vertical->value() - before));
        }
        return clock ? longest : -1;
    }

    int restingPlace()
    {
        // A glide still running after 30 seconds gives -1, which no test expects as a place.
        return QTest::qWaitFor([this] { return !scroller->isScrolling(); }, 30'000) ? vertical->value() : -1;
    }

    TestApplication application;
    QScrollArea area;
    // Members are initialised in the order they are declared, so the area must stay above this
    // pointer and the scroller.
    QScrollBar* vertical = area.verticalScrollBar();
    ScrollObject* scroller = new ScrollObject(&area);
};

} // namespace

class ScrollObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void pageKeysGlideOnePage_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("many frames") << 1000;
        // Rounded steps must still add up to exactly one page, and with no frames at all the page
        // must be reached too.
        QTest::newRow("frames that do not divide the page") << 7;
        QTest::newRow("no frames") << 0;
    }

    void pageKeysGlideOnePage()
    {
        QFETCH(int, frames);
        Fixture f;
        f.application.configure("ANIMATION_FRAMES", frames);

        QTest::keyClick(&f.area, Qt::Key_PageDown);
        // The key itself must not move the bar; the glide does that later.
        QCOMPARE(f.vertical->value(), start);
        QCOMPARE(f.restingPlace(), start + f.vertical->pageStep());

        QTest::keyClick(&f.area, Qt::Key_PageUp);
        QCOMPARE(f.restingPlace(), start);
    }

    void wheelMovesTheBarUnderIt()
    {
        Fixture f;
        f.turnWheel({0, -120});
        QCOMPARE(f.restingPlace(), start + notch);

        // A vertical turn over the horizontal bar moves that bar, and the vertical one stays put.
        f.turnWheel({0, 120}, {}, f.area.horizontalScrollBar());
        QCOMPARE(f.restingPlace(), start + notch);
        QCOMPARE(f.area.horizontalScrollBar()->value(), start - notch);
    }

    void quickNotchesAddUp()
    {
        Fixture f;
        f.turnWheel({0, -120});
        f.turnWheel({0, -120});
        // The second notch arrives while the first is still gliding and must extend its goal: 1000
        // + 120.
        QCOMPARE(f.restingPlace(), start + 2 * notch);
    }

    void notchesDuringAGlideGoOnFromWhereItStands_data()
    {
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("ticksApart");
        // A glide lasts twenty ticks, so 10 is halfway, 19 just before the end, and 20 lets each
        // one finish before the next notch.
        QTest::newRow("a second one halfway") << 2 << 10;
        QTest::newRow("a second one near the end") << 2 << 19;
        QTest::newRow("five in quick succession") << 5 << 2;
        QTest::newRow("five, each after the last glide") << 5 << 20;
    }

    void notchesDuringAGlideGoOnFromWhereItStands()
    {
        QFETCH(int, notches);
        QFETCH(int, ticksApart);
        Fixture f;
        // The test moves the clock itself.
        f.application.configure("SMOOTH_SCROLLING_DURATION", 600'000);

        int longest = 0;
        int farthest = 0;
        for (int turned = 1; turned <= notches; ++turned) {
            f.turnWheel({0, -120});
            // What is left to go, read after the notch and before the clock moves. Were a glide at
            // 1030 when the second notch came, 1120 - 1030 = 90 would be left.
            farthest = std::max(farthest, start + turned * notch - f.vertical->value());
            longest = std::max(longest, f.tick(ticksApart));
        }
        longest = std::max(longest, f.tick(1000));
        QCOMPARE(f.vertical->value(), start + notches * notch);
        QVERIFY(!f.scroller->isScrolling());
        // Each glide takes twenty ticks for what is left to go when it starts.
        QVERIFY2(longest >= 0 && longest <= farthest / 20 + 1,
                 qPrintable(QString("%1 pixels in a tick, %2 to go").arg(longest).arg(farthest)));
    }

    void notchAfterReachingTheEndScrollsOnce()
    {
        Fixture f;
        f.vertical->setValue(f.vertical->maximum() - 5);
        f.turnWheel({0, -120});
        f.turnWheel({0, -120});
        QCOMPARE(f.restingPlace(), f.vertical->maximum());

        // Only 5 of the 120 pixels asked for existed. The surplus must be dropped, or this notch
        // would be spent on it instead of moving the bar up by 60.
        f.turnWheel({0, 120});
        QCOMPARE(f.restingPlace(), f.vertical->maximum() - notch);
    }

    void pressStopsTheScroll()
    {
        Fixture f;
        // Ten minutes, so the glide cannot have ended by itself before the click.
        f.application.configure("SMOOTH_SCROLLING_DURATION", 600'000);
        QTest::keyClick(&f.area, Qt::Key_PageDown);
        QVERIFY(f.scroller->isScrolling());
        QTest::mouseClick(f.area.viewport(), Qt::LeftButton);
        QVERIFY(!f.scroller->isScrolling());
    }

    void jumpDuringAGlideIsNotTakenBack()
    {
        Fixture f;
        QTest::keyClick(&f.area, Qt::Key_PageDown);
        f.vertical->setValue(0);
        // A value set from elsewhere ends the glide; a later frame must not pull the bar back
        // towards the old goal.
        QCOMPARE(f.restingPlace(), 0);
    }

    void leavesToQtWhatIsNotAPlainNotch()
    {
        Fixture f;
        // With Control held Qt scrolls by a page.
        f.turnWheel({0, -120}, Qt::ControlModifier);
        QCOMPARE(f.vertical->value(), start + f.vertical->pageStep());

        f.vertical->setValue(start);
        // A tenth of a notch, as fine wheels send it, has to move the bar at once.
        f.turnWheel({0, -12});
        QVERIFY(f.vertical->value() > start);

        // The horizontal part is the larger one, so the horizontal bar takes the whole notch.
        f.turnWheel({-120, -40});
        QCOMPARE(f.area.horizontalScrollBar()->value(), start + notch);
        QVERIFY(!f.scroller->isScrolling());
    }

    void jumpsWhenSwitchedOff()
    {
        Fixture f;
        f.application.configure("SMOOTH_SCROLLING_ENABLED", false);
        QTest::keyClick(&f.area, Qt::Key_PageDown);
        QCOMPARE(f.vertical->value(), start + f.vertical->pageStep());
    }
};

QTEST_MAIN(ScrollObjectTest)
#include "ScrollObjectTest.moc"
