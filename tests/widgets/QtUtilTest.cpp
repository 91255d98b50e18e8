/*
 * Checks the helpers that place windows, bring them back from the iconified state and derive a
 * title font. Expected positions come from the primary screen's available area or from fixed
 * geometries, and frameless windows keep decorations out of the sums. Pointer checks poll, as the
 * cursor may arrive late.
 */
#include "support/gui/WidgetProbes.h"
#include "widgets/QtUtil.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

class QtUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void centresOnThePointerWithinTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size(400, 300);

        QCursor::setPos(500, 400);
        // The pointer less half the size: 500 - 200 = 300 and 400 - 150 = 250. At (10, 10) that
        // would be negative, so the result stops at the screen's corner.
        QTRY_COMPARE(QtUtil::centerOnPointer(size), QPoint(300, 250));
        QCursor::setPos(10, 10);
        QTRY_COMPARE(QtUtil::centerOnPointer(size), screen.topLeft());
        QCursor::setPos(screen.bottomRight());
        QTRY_COMPARE(QRect(QtUtil::centerOnPointer(size), size).bottomRight(), screen.bottomRight());
        // When the size does not fit at all, the top left corner takes precedence.
        QCOMPARE(QtUtil::centerOnPointer(screen.size() * 2), screen.topLeft());
    }

    void centresOnAChildAWindowOrTheDesktop()
    {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 600, 400);
        QWidget child(&window);
        child.setGeometry(200, 50, 100, 100);
        // The child starts at (300, 150) on the screen, so its centre is (350, 200); less half of
        // 40 by 20 that gives (330, 190).
        QCOMPARE(QtUtil::centerOnWidget({40, 20}, &child), QPoint(330, 190));

        QDialog dialog(&child);
        (new QVBoxLayout(&dialog))->addWidget(new QLabel("Not sized yet"));
        dialog.findChild<QLabel*>()->setMinimumSize(300, 200);
        // The dialog was never shown, so its size has to come from the layout. It is centred on
        // the window that holds its parent, not on the child.
        const QPoint corner = QtUtil::centerOnParent(&dialog)->pos();
        QVERIFY((QRect(corner, dialog.sizeHint()).center() - window.geometry().center()).manhattanLength() <=
                2);

        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        QCOMPARE(QtUtil::centerOnParent(&window)->geometry().center(), middle);
        // Without a widget the desktop is used as well, so the answer equals the place the window
        // was just moved to.
        QCOMPARE(QtUtil::centerOnWidget(window.size(), nullptr), window.pos());
    }

    void moveWidgetLiftsButDoesNotShift()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.resize(200, 100);
        QtUtil::moveWidget(&window, screen.bottomRight());
        // The window is lifted until its 100 rows fit, with the top at bottom - 99, but it keeps
        // its x although it then reaches past the right edge.
        QCOMPARE(window.pos(), QPoint(screen.right(), screen.bottom() - 99));
    }

    void uniconifyBringsBackWindowsOnly()
    {
        QWidget window;
        QWidget child(&window);
        child.hide();
        QVERIFY(QtUtil::uniconify(&child)->isHidden());
        QVERIFY(QtUtil::uniconify(&window)->isVisible());
        window.showMinimized();
        QVERIFY(!QtUtil::uniconify(&window)->isMinimized());
    }

    void titleFontIsRounded()
    {
        QCOMPARE(QtUtil::titleFont(QFont("Sans", 9)).pointSize(), 13);
        QFont inPixels;
        inPixels.setPixelSize(12);
        // A font sized in pixels has a pointSize() of -1, so there is no point size to enlarge and
        // the font stays as it is.
        QCOMPARE(QtUtil::titleFont(inPixels).pixelSize(), 12);
    }
};

QTEST_MAIN(QtUtilTest)
#include "QtUtilTest.moc"
