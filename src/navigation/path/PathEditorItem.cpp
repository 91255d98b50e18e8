/*
 * Draws one path component, keeps its minimum size in step with its contents and packs its path
 * into a drag. Label, font and last flag all bear on the size, so a change to one of them has to
 * be followed by updateMinimumSize(); for the font the bar makes that call. _paint() divides the
 * width by the same arrow width and padding that updateMinimumSize() adds up, so the two must
 * change together.
 */
#include "navigation/path/PathEditorItem.h"

#include "files/BaseFileInfo.h"
#include "foundation/DebugOutput.h"
#include "foundation/XmlNames.h"
#include "widgets/DragMonitor.h"

#include <QMimeData>
#include <QPainter>
#include <QStyle>

#include <algorithm>

PathEditorItem::PathEditorItem(QWidget* parent)
    : PathEditorButton(parent), Counter("PathEditorItem"), m_dragMonitor(new DragMonitor(this))
{
    m_dragMonitor->setDragEnabled(false);
    connect(m_dragMonitor, &DragMonitor::dragStarted, this, &PathEditorItem::_startDrag);
}

void PathEditorItem::setPath(const File& path, const QString& name)
{
    m_path = path;
    // Both /usr/lib and /usr/lib/ give "lib". The path / has no such section and needs a name to
    // show anything.
    _setLabel(name.isEmpty() ? path.section(u'/', -1, -1, QString::SectionSkipEmpty) : name);
    updateMinimumSize();
}

void PathEditorItem::setIsSelectable(bool selectable)
{
    m_selectable = selectable;
    update();
}

void PathEditorItem::setIsLast(bool last)
{
    m_isLast = last;
    updateMinimumSize();
    update();
}

void PathEditorItem::updateMinimumSize()
{
    const QFontMetrics metrics(_font());
    QSize size = QSize(metrics.horizontalAdvance(label()), metrics.height()) + padding;
    if (!m_isLast)
        size.rwidth() += _arrowWidth() + padding.width();
    setMinimumSize(size);
}

QSize PathEditorItem::sizeHint() const
{
    // Asks for 6 pixels more than the minimum, which the layout can take back when room is short.
    return minimumSize() + QSize(2 * padding.width(), 0);
}

void PathEditorItem::_paint(QPainter& painter) const
{
    if (m_selectable)
        _paintBackground(painter);

    // Parts are laid out from left to right and flipped here for right-to-left languages.
    const auto mirrored = [this](const QRect& part) {
        return QStyle::visualRect(layoutDirection(), rect(), part);
    };
    const int inset = padding.height() / 2;
    QRect textRect = rect().adjusted(0, inset, 0, -inset);
    if (!m_isLast) {
        // At width 60 with an arrow width of 10 the text gets 47, and the arrow the span from 47
        // to 58.
        textRect.setWidth(width() - _arrowWidth() - padding.width());
        const int arrowEnd = static_cast<int>(width() - borderWidth);
        _paintArrow(painter, mirrored({textRect.width(), 0, arrowEnd - textRect.width(), height()}));
    }

    painter.setFont(_font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(mirrored(textRect), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, label());
}

QFont PathEditorItem::_font() const
{
    return m_isLast ? _boldFont() : font();
}

int PathEditorItem::_arrowWidth() const
{
    constexpr int narrowest = 4;
    const int halfHeight = fontMetrics().height() / 2;
    // A font height of 18 gives 9 + 1.5, cut to 10; heights below 6 get the lower limit.
    return std::max(narrowest, static_cast<int>(halfHeight + borderWidth));
}

void PathEditorItem::_startDrag(const QPoint& origin)
{
    DebugOutput::write("PathEditorItem::_startDrag.\n");

    BaseFileInfo fileInfo =
        m_isLocal ? BaseFileInfo::fromDisk(m_path) : BaseFileInfo(m_path, BaseFileInfo::REMOTE);
    fileInfo.setAlias(label());
    // The button decides between folder and document, for local and remote paths alike.
    if (m_selectable)
        fileInfo.setIsFolder();
    else
        fileInfo.setIsDocument();

    QDomDocument document;
    document.appendChild(document.createElement(XmlNames::fileInfoList))
        .appendChild(fileInfo.domElement(document));

    auto* mimeData = new QMimeData;
    mimeData->setText(m_prefix.isEmpty() ? QString(m_path) : m_prefix + "://" + m_path);
    mimeData->setData(mimeType, document.toByteArray(1));
    _drag(mimeData, origin);
}
