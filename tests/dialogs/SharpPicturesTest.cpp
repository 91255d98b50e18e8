/*
 * Checks on a screen with two physical pixels per logical one that pictures are shown in the
 * screen's full resolution and not enlarged from fewer pixels. The scale is set by an environment
 * variable in a main function of its own, and the first test makes sure that it took effect, since
 * the expected sizes rest on it. The about box, the icons, the handbook's images and the image
 * preview are then compared with the pixels they should have.
 */
#include "dialogs/ImageFileDialog.h"
#include "foundation/OptionStore.h"
#include "framework/BaseApplication.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "support/gui/ModalAnswer.h"
#include "support/gui/Renderings.h"
#include "widgets/FileDialog.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Every logical pixel of the screen is two of the picture.
constexpr qreal density = 2;

// The least application that can show an about box. Options are shared by the whole process, so it
// copies them when it is built and puts them back when it is destroyed, which keeps changes away
// from the other tests.
class SampleApplication : public BaseApplication
{
public:
    SampleApplication() : BaseApplication(nullptr, {}) {}
    ~SampleApplication() override { OptionStore::get() = m_optionsBefore; }

    void usage() const override {}
    QString applicationName() const override { return "Sample"; }
    QString applicationVersion() const override { return "1"; }
    QString versionDetail() const override { return {}; }
    QIcon applicationIcon() const override { return IconEngine::get(IconNames::program); }

private:
    void _configuration() override {}

    Options m_optionsBefore = OptionStore::get();
};

// Width and height are in physical pixels: "512x512 at 2" covers 256 by 256 logical ones.
QString shape(const QPixmap& pixmap)
{
    return QString("%1x%2 at %3").arg(pixmap.width()).arg(pixmap.height()).arg(pixmap.devicePixelRatio());
}

} // namespace

class SharpPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), density); }

    void theAboutBoxShowsTheProgramInTheScreensPixels()
    {
        SampleApplication application;
        application.realizeWidget();
        QString shown;
        auto answer = ModalAnswer::to<QMessageBox>([&](QMessageBox& box) {
            // The shape is taken as text before the box is closed, because the box may not exist
            // any more when it is compared.
            shown = shape(box.iconPixmap());
            box.reject();
        });
        application.aboutAction()->trigger();
        // Waits until the answer has run, as `shown` is empty before that.
        QVERIFY(answer.wait());
        QCOMPARE(shown, "512x512 at 2");
    }

    void everyIconIsDrawnFromTheScreensPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("edge");
        const QStringList names = Renderings::drawnNames();
        // Without names there would be no rows, and the test would prove nothing.
        QVERIFY(!names.isEmpty());
        for (const QString& name : names) {
            // The sizes of menus, of the style's tool bars, and two that the tool bars' menu offers, the
            // larger of which is the icon view's as well.
            for (const int edge : {16, 24, 32, 48})
                QTest::addRow("%s, %d", qPrintable(name), edge) << name << edge;
        }
    }

    void everyIconIsDrawnFromTheScreensPixels()
    {
        QFETCH(QString, name);
        QFETCH(int, edge);
        // A rendering of other pixels, scaled, is a little or a lot apart: between 0.03 and 5.5.
        const double apart = Renderings::difference(Renderings::painted(IconEngine::get(name), edge, density),
                                                    Renderings::drawn(name, int(edge * density)));
        QVERIFY2(apart < 0.01, qPrintable(QString::number(apart)));
    }

    void theHandbooksPicturesHaveTheScreensPixels()
    {
        // Counts the checked images, so that the test fails if no page or no image matched,
        // instead of passing without a comparison.
        int pictures = 0;
        for (QDirIterator pages(":/handbook"); pages.hasNext();) {
            QFile page(pages.next());
            QVERIFY(page.open(QIODevice::ReadOnly));
            // The first group takes the source up to the closing quote. Only images whose src
            // comes first and stands in double quotes are found.
            const QRegularExpression image("<img src=\"([^\"]+)\"");
            for (const auto& match : image.globalMatch(QString::fromUtf8(page.readAll()))) {
                // A text view finds the denser picture as an icon does.
                const QString source = match.captured(1);
                // The pixmap gives the size of the plain file, while the icon picks the denser one
                // for this screen. A picture of 100 by 50 must thus come as "200x100 at 2".
                const QSize size = QPixmap(source).size();
                QCOMPARE(shape(QIcon(source).pixmap(size)),
                         QString("%1x%2 at 2").arg(size.width() * 2).arg(size.height() * 2));
                ++pictures;
            }
        }
        QVERIFY(pictures > 0);
    }

    void theImagePreviewShowsTheScreensPixels_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("larger than the label") << QSize(2000, 1000) << true;
        QTest::newRow("fits the screen's pixels") << QSize(30, 30) << false;
    }

    void theImagePreviewShowsTheScreensPixels()
    {
        QFETCH(QSize, image);
        QFETCH(bool, scaled);
        const QTemporaryDir folder;
        QImage picture(image, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(folder.filePath("picture.png")));

        FileDialog::workingDirectory() = File(folder.path());
        ImageFileDialog dialog(nullptr);
        dialog.selectFile("picture.png");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto* splitter = dialog.findChild<QSplitter*>();
        const QLabel* preview = splitter->widget(splitter->count() - 1)->findChild<QLabel*>();

        const QPixmap shown = preview->pixmap();
        QCOMPARE(shown.devicePixelRatio(), density);
        // A label 200 wide shows a large image 200 * 0.8 * 2 = 320 pixels wide. A small one keeps
        // its own pixels: 30 by 30 of them cover only 15 by 15 logical ones.
        if (scaled)
            QCOMPARE(shown.width(), int(preview->width() * 0.8 * density));
        else
            QCOMPARE(shown.size(), image);
    }
};

// QTEST_MAIN is not used because the scale factor must be in the environment before the
// application is created, which is when Qt reads it.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(density));
    const QApplication application(argc, argv);
    SharpPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SharpPicturesTest.moc"
