#include "navigation/places/PlacesWidgetItem.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "widgets/DragMonitor.h"

#include <QEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>

#include <utility>

namespace {

constexpr int separatorHeight = 3;

/// Most styles ask for no margins at all, which would have the label touch the icon.
constexpr QSize leastMargins(3, 2);

/// Tells whether any of @p widget lies within its window and within each widget around it.
bool isInSight(const QWidget& widget)
{
    if (!widget.isVisible())
        return false;
    QRect area = widget.rect();
    for (const QWidget* inner = &widget; !inner->isWindow() && inner->parentWidget();
         inner = inner->parentWidget()) {
        area = area.translated(inner->pos()) & inner->parentWidget()->rect();
        if (area.isEmpty())
            return false;
    }
    return true;
}

} // namespace

PlacesWidgetItem::PlacesWidgetItem(QWidget* parent) : ItemButton(parent), m_dragMonitor(new DragMonitor(this))
{
    m_dragMonitor->setDragEnabled(false);
    connect(m_dragMonitor, &DragMonitor::dragStarted, this, &PlacesWidgetItem::_startDrag);
    Singleton::followConfiguration(this, &PlacesWidgetItem::_updateConfiguration);
}

void PlacesWidgetItem::setIcon(const QIcon& icon)
{
    ItemButton::setIcon(icon);
    _updateMinimumSize();
}

void PlacesWidgetItem::setText(const QString& label)
{
    _setLabel(label);
    _measureLabel();
}

void PlacesWidgetItem::setIconExtent(int extent)
{
    const int edge = extent > 0 ? extent : style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
    setIconSize({edge, edge});
    _updateMinimumSize();
}

bool PlacesWidgetItem::setIsValid(bool valid)
{
    if (std::exchange(m_valid, valid) == valid)
        return false;
    // An entry out of sight is painted anew when it comes into sight. Marked for painting, each of thousands
    // would be weighed against all the others at the next paint.
    if (isInSight(*this))
        update();
    return true;
}

void PlacesWidgetItem::setFocus(bool focus)
{
    if (std::exchange(m_focus, focus) != focus)
        update();
}

void PlacesWidgetItem::setFlags(int flags)
{
    const bool wasSeparator = isSeparator();
    if (std::exchange(m_flags, flags) == flags)
        return;
    if (isSeparator() != wasSeparator)
        _updateMinimumSize();
    update();
}

void PlacesWidgetItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        _measureLabel();
    ItemButton::changeEvent(event);
}

void PlacesWidgetItem::_paint(QPainter& painter) const
{
    if (isSeparator())
        return _paintSeparator(painter);

    const bool selected = m_valid && (m_focus || m_dragMonitor->dragInProgress());
    const bool dimmed = !m_valid || hasFlag(LocalFileInfo::HIDDEN);
    _paintBackground(painter, selected);

    const QSize margins = _margins();
    const QRect inner =
        rect().adjusted(margins.width(), margins.height(), -margins.width(), -margins.height());
    const auto mirrored = [&](const QRect& part) {
        return QStyle::visualRect(layoutDirection(), inner, part);
    };

    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(
        selected ? palette().color(QPalette::HighlightedText)
                 : palette().color(dimmed ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
    painter.drawText(mirrored(inner.adjusted(_textIndent(margins), 0, 0, 0)),
                     Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, label());

    QRect iconRect = inner;
    if (!label().isEmpty())
        iconRect.setWidth(iconSize().width());
    const QPixmap pixmap =
        icon().pixmap(iconSize(), devicePixelRatio(), dimmed ? QIcon::Disabled : QIcon::Normal);
    style()->drawItemPixmap(&painter, mirrored(iconRect), Qt::AlignCenter, pixmap);
}

QSize PlacesWidgetItem::_margins() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    const QSize both = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {0, 0}, this);
    return leastMargins.expandedTo(both / 2);
}

int PlacesWidgetItem::_textIndent(const QSize& margins) const
{
    return icon().isNull() ? 0 : iconSize().width() + 2 * margins.width();
}

void PlacesWidgetItem::_paintSeparator(QPainter& painter) const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::HLine;
    option.lineWidth = 1;
    option.state |= QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}

void PlacesWidgetItem::_measureLabel()
{
    m_labelSize = label().isEmpty() ? QSize(0, 0)
                                    : QSize(fontMetrics().horizontalAdvance(label()), fontMetrics().height());
    _updateMinimumSize();
}

void PlacesWidgetItem::_updateMinimumSize()
{
    if (isSeparator())
        return setMinimumSize(0, separatorHeight);

    const QSize margins = _margins();
    QSize size = icon().isNull() ? QSize(0, 0) : iconSize();
    if (!label().isEmpty())
        size = size.expandedTo({_textIndent(margins) + m_labelSize.width(), m_labelSize.height()});
    setMinimumSize(size + 2 * margins);
}

void PlacesWidgetItem::_startDrag(const QPoint& origin)
{
    DebugOutput::write("PlacesWidgetItem::_startDrag.\n");
    auto* mimeData = new QMimeData;
    mimeData->setData(mimeType, {});
    _drag(mimeData, origin);
}

void PlacesWidgetItem::_updateConfiguration()
{
    const Options& options = OptionStore::get();
    setIconExtent(options.contains("PLACES_ICON_SIZE") ? options.get<int>("PLACES_ICON_SIZE") : 0);
}
