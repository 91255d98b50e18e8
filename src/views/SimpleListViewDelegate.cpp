/*
 * Measures and paints items by way of Contents, which fetches the icon and breaks the name into
 * lines, so that both work from the same layout. Painting goes from back to front: the panel of
 * the style, the focus frame, then the icon and the name around the middle of the item. Contents
 * is built anew for each call, and nothing is kept in between.
 */
#include "views/SimpleListViewDelegate.h"

#include "foundation/DebugOutput.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int margin = 5;
constexpr int spacing = 2;

const QStyle& styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? *option.widget->style() : *QApplication::style();
}

/// The icon and the wrapped name of one item.
struct Contents
{
    Contents(const QStyleOptionViewItem& option, const QModelIndex& index)
        : name(index.data().toString(), option.font)
    {
        const int edge = styleOf(option).pixelMetric(QStyle::PM_IconViewIconSize);
        pixmap = index.data(Qt::DecorationRole).value<QIcon>().pixmap(edge, edge);
        // Without an icon the width stays, so that the name wraps as it does under an icon of that
        // size, while the height of 0 lets it move up.
        iconSize = pixmap.isNull() ? QSize(edge, 0) : pixmap.deviceIndependentSize().toSize();
        // An icon 48 wide and a font 16 high give max(144, 128) = 144; from a font height of 19
        // on, the font decides.
        lineWidth = std::max(3 * iconSize.width(), 8 * option.fontMetrics.height());

        name.setTextOption(QTextOption(Qt::AlignHCenter));
        name.beginLayout();
        qreal y = 0;
        // An invalid line tells that the text is used up.
        for (QTextLine line = name.createLine(); line.isValid(); line = name.createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition({0, y});
            y += line.height();
            // The added half makes this round up: 40.2 becomes 41.
            textWidth = std::max(textWidth, qRound(line.naturalTextWidth() + 0.5));
        }
        name.endLayout();
    }

    QTextLayout name;
    QPixmap pixmap;
    QSize iconSize;
    int lineWidth = 0;
    int textWidth = 0;
};

QPalette::ColorGroup colorGroup(QStyle::State state)
{
    if (!state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return state.testFlag(QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

void paintFocusFrame(QPainter* painter, const QStyleOptionViewItem& option)
{
    QStyleOptionFocusRect frame;
    // Copies only the part that both kinds of option share, such as the rectangle, the state and
    // the palette.
    frame.QStyleOption::operator=(option);
    // Some styles leave the frame out unless the focus came by the keyboard.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.backgroundColor = option.palette.color(
        colorGroup(option.state | QStyle::State_Active),
        option.state.testFlag(QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    styleOf(option).drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter);
}

} // namespace

SimpleListViewDelegate::SimpleListViewDelegate(QObject* parent)
    : QAbstractItemDelegate(parent), Counter("SimpleListViewDelegate")
{
    DebugOutput::write("SimpleListViewDelegate::SimpleListViewDelegate.\n");
}

void SimpleListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!index.isValid())
        return;

    QStyleOptionViewItem panel = option;
    // Lets the highlight of a selected item cover the icon as well as the text.
    panel.showDecorationSelected = true;
    styleOf(option).drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, option.widget);

    // Some styles tint what lies under the frame, so it goes below the contents.
    if (option.state.testFlag(QStyle::State_HasFocus))
        paintFocusFrame(painter, option);

    const Contents contents(option, index);
    const int middle = option.rect.left() + option.rect.width() / 2;
    const int top = option.rect.top() + margin;
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    // The view paints other items with the same painter, which must not inherit this pen.
    painter->save();
    painter->setPen(option.palette.color(colorGroup(option.state),
                                         selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawPixmap(middle - contents.iconSize.width() / 2, top, contents.pixmap);
    // The lines are centred within lineWidth, so it is that width, not the narrower textWidth,
    // that is centred here: with the middle at 100 and a width of 144, the layout begins at 28.
    contents.name.draw(painter,
                       QPoint(middle - contents.lineWidth / 2, top + contents.iconSize.height() + spacing));
    painter->restore();
}

QSize SimpleListViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return {};

    const Contents contents(option, index);
    int height = contents.iconSize.height();
    // An icon 48 high and a name of 32 give 48 + 32 + 10 = 90, of which painting uses 5 + 48 + 2 +
    // 32 = 87.
    if (!contents.name.text().isEmpty())
        height += static_cast<int>(contents.name.boundingRect().height()) + 2 * margin;
    return {option.fontMetrics.height() + std::max(contents.textWidth, contents.iconSize.width()), height};
}
