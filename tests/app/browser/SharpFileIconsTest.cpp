#include "app/browser/FileIconProvider.h"
#include "cvs/FileInfo.h"
#include "icons/IconNames.h"
#include "support/gui/Renderings.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

/// Every logical pixel of the screen is two of the picture.
constexpr qreal density = 2;

/// Returns the drawings of the document and of its status in @p pixels, composed as a file icon is.
QImage drawnWithEmblem(const QString& emblem, int pixels)
{
    QImage image = Renderings::drawn(IconNames::document, pixels);
    QPainter painter(&image);
    painter.drawImage(0, 0, Renderings::drawn(emblem, qRound(pixels * 0.4)));
    painter.end();
    return image;
}

} // namespace

/// The icons of the files in both views, on a screen of twice the density.
class SharpFileIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), density); }

    void theStatusIsDrawnFromTheScreensPixels_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("emblem");
        QTest::addColumn<int>("edge");
        const std::pair<int, QString> statuses[] = {{FileInfo::UP_TO_DATE, IconNames::upToDate},
                                                    {FileInfo::LOCALLY_MODIFIED, IconNames::locallyModified},
                                                    {FileInfo::CONFLICT, IconNames::conflict}};
        for (const auto& [status, emblem] : statuses) {
            // The details view's default, the icon view's default, and larger cells of the icon view.
            for (const int edge : {24, 48, 64})
                QTest::addRow("%s, %d", qPrintable(emblem), edge) << status << emblem << edge;
        }
    }

    void theStatusIsDrawnFromTheScreensPixels()
    {
        QFETCH(int, status);
        QFETCH(QString, emblem);
        QFETCH(int, edge);
        FileIconProvider provider;
        const QIcon icon =
            provider.icon(FileInfo("notes", FileInfo::DOCUMENT, FileInfo::Status::fromInt(status)));
        const double apart = Renderings::difference(Renderings::painted(icon, edge, density),
                                                    drawnWithEmblem(emblem, int(edge * density)));
        // The emblem is scaled down from the status's rendering next in size: half a step apart, at most. One
        // scaled up from a smaller rendering is more than 0.8 apart.
        QVERIFY2(apart < 0.65, qPrintable(QString::number(apart)));
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(density));
    const QApplication application(argc, argv);
    SharpFileIconsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SharpFileIconsTest.moc"
