// Run by the build: IconRenderer (SOURCE EDGE TARGET)...
// Renders each SOURCE, a drawing or a picture, to the square PNG file TARGET.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// A source that cannot be read comes back as a null image, which main() notices when save() fails.
QImage render(const QString& source, int edge)
{
    if (!source.endsWith(".svg"))
        return QImage(source).scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QSvgRenderer drawing(source);
    if (!drawing.isValid())
        return {};

    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory, which would show wherever the drawing leaves the
    // background open.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    // Entry 0 is the program itself. Two triples make 7 entries, so next is 1, then 4, and the
    // loop ends at 7.
    for (qsizetype next = 1; next + 2 < arguments.size(); next += 3) {
        const QString& source = arguments[next];
        const QString& target = arguments[next + 2];
        QDir().mkpath(QFileInfo(target).path());
        // Both a null image and an unwritable target make save() return false. Files written by
        // earlier rounds stay.
        if (!render(source, arguments[next + 1].toInt()).save(target)) {
            qCritical("Cannot render %s to %s", qPrintable(source), qPrintable(target));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
