#include "widgets/QtUtil.h"

#include "foundation/DebugOutput.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {

constexpr double titleScale = 1.4;

QRect freeAreaAt(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

QPoint keptInside(const QRect& area, const QPoint& corner, const QSize& size)
{
    return {std::max(area.x(), std::min(corner.x(), area.x() + area.width() - size.width())),
            std::max(area.y(), std::min(corner.y(), area.y() + area.height() - size.height()))};
}

QPoint centeredOn(const QRect& reference, const QSize& size)
{
    const QPoint offset((reference.width() - size.width()) / 2, (reference.height() - size.height()) / 2);
    return keptInside(freeAreaAt(reference.center()), reference.topLeft() + offset, size);
}

/// A widget that nobody has sized gets its real size only when it is first shown.
QSize frameSizeOnceShown(QWidget* widget)
{
    if (!widget->isVisible() && !widget->testAttribute(Qt::WA_Resized)) {
        widget->adjustSize();
        widget->setAttribute(Qt::WA_Resized, false);
    }
    return widget->frameSize();
}

} // namespace

QPoint QtUtil::centerOnPointer(const QSize& size)
{
    DebugOutput::write("QtUtil::centerOnPointer.\n");
    const QPoint pointer = QCursor::pos();
    return keptInside(freeAreaAt(pointer), pointer - QPoint(size.width() / 2, size.height() / 2), size);
}

QPoint QtUtil::centerOnWidget(const QSize& size, const QWidget* widget)
{
    DebugOutput::write("QtUtil::centerOnWidget.\n");
    if (!widget)
        return centerOnDesktop(size);

    const QRect frame(widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint()),
                      widget->frameSize());
    DebugOutput::trace(1, "QtUtil::centerOnWidget - size: (", size.width(), ",", size.height(), ")");
    DebugOutput::trace(1, "QtUtil::centerOnWidget - parent size: (", frame.width(), ",", frame.height(), ")");
    DebugOutput::trace(1, "QtUtil::centerOnWidget - parent position: (", frame.x(), ",", frame.y(), ")");
    return centeredOn(frame, size);
}

QPoint QtUtil::centerOnDesktop(const QSize& size)
{
    DebugOutput::write("QtUtil::centerOnDesktop.\n");
    return centeredOn(QGuiApplication::primaryScreen()->availableGeometry(), size);
}

void QtUtil::moveWidget(QWidget* widget, QPoint position)
{
    DebugOutput::write("QtUtil::moveWidget.\n");
    if (!widget)
        return;
    const int lowest = freeAreaAt(position).bottom() + 1 - widget->height();
    widget->move(position.x(), std::min(position.y(), lowest));
}

QWidget* QtUtil::centerOnPointer(QWidget* widget)
{
    DebugOutput::write("QtUtil::centerOnPointer.\n");
    widget->move(centerOnPointer(frameSizeOnceShown(widget)));
    return widget;
}

QWidget* QtUtil::centerOnParent(QWidget* widget)
{
    return centerOnParent(widget, widget->parentWidget());
}

QWidget* QtUtil::centerOnParent(QWidget* widget, const QWidget* parent)
{
    DebugOutput::write("QtUtil::centerOnParent.\n");
    if (!parent)
        return centerOnDesktop(widget);
    widget->move(centerOnWidget(frameSizeOnceShown(widget), parent->window()));
    return widget;
}

QWidget* QtUtil::centerOnDesktop(QWidget* widget)
{
    DebugOutput::write("QtUtil::centerOnDesktop.\n");
    widget->move(centerOnDesktop(frameSizeOnceShown(widget)));
    return widget;
}

QWidget* QtUtil::uniconify(QWidget* widget)
{
    DebugOutput::write("QtUtil::uniconify.\n");
    if (!widget->isWindow())
        return widget;

    if (widget->isMinimized())
        widget->showNormal();
    else if (widget->isHidden())
        widget->show();
    widget->activateWindow();
    widget->raise();
    return widget;
}

QFont QtUtil::titleFont(QFont font)
{
    // A font that is sized in pixels has no point size.
    if (font.pointSize() > 0)
        font.setPointSize(qRound(font.pointSize() * titleScale));
    return font;
}

QString QtUtil::plainToolTip(const QString& text)
{
    // A tool tip has no text format: it guesses, with this very test.
    if (!Qt::mightBeRichText(text))
        return text;
    return QString("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

QString QtUtil::withoutMnemonic(QString text)
{
    return text.replace('&', "&&");
}
