#include "widgets/PopupLook.h"

#include <QStyleOption>
#include <QStylePainter>
#include <QWidget>

namespace {

/// These styles round the corners of the panel, which a filled background would spoil.
bool paintsOwnBackground(const QStyle& style)
{
    return style.inherits("Zephra::Style") || style.inherits("Vennic::Style");
}

template <typename Option>
Option statelessOption(const QWidget& widget)
{
    Option option;
    option.initFrom(&widget);
    option.state = QStyle::State_None;
    return option;
}

} // namespace

void PopupLook::prepare(QWidget& window)
{
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setAttribute(Qt::WA_StyledBackground);
    window.setProperty("_KDE_NET_WM_FORCE_SHADOW", true);
}

void PopupLook::updateMask(QWidget& window)
{
    const auto option = statelessOption<QStyleOption>(window);
    QStyleHintReturnMask mask;
    if (window.style()->styleHint(QStyle::SH_Menu_Mask, &option, &window, &mask))
        window.setMask(mask.region);
}

void PopupLook::paint(QWidget& window)
{
    QStylePainter painter(&window);
    if (!paintsOwnBackground(*window.style()))
        painter.fillRect(window.rect(), window.palette().color(window.backgroundRole()));
    painter.drawPrimitive(QStyle::PE_PanelMenu, statelessOption<QStyleOptionMenuItem>(window));

    auto frame = statelessOption<QStyleOptionFrame>(window);
    frame.lineWidth = window.style()->pixelMetric(QStyle::PM_MenuPanelWidth);
    painter.drawPrimitive(QStyle::PE_FrameMenu, frame);
}
