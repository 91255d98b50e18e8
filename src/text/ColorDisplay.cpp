/*
 * Shows and edits a colour as text, with the text as the only stored value: color() parses it
 * afresh at each call. The return key, the colour dialog and the screen grabber all end in
 * ColorDisplay::setColor(), which leaves the work to Editor::setColor(). That writes the name back
 * and recolours the field, or reports an invalid colour and empties it.
 */
#include "text/ColorDisplay.h"

#include "foundation/DebugOutput.h"
#include "framework/InformationDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "widgets/ColorGrabButton.h"

#include <QApplication>
#include <QColorDialog>
#include <QHBoxLayout>

namespace {

/// The highest HSV value on which white text reads better than black.
constexpr int brightestDarkValue = 174;

} // namespace

QColor ColorDisplay::Editor::color() const
{
    DebugOutput::write("ColorDisplay::Editor::color.\n");
    return QColor::fromString(text());
}

void ColorDisplay::Editor::setColor(const QColor& color)
{
    DebugOutput::trace(1, "ColorDisplay::Editor::setColor - ", color.name());
    QColor background = color;
    if (color.isValid()) {
        // Typed names are normalised here, so "red" becomes "#ff0000". The name carries no alpha,
        // so a later color() is opaque.
        setText(color.name());
    } else {
        // The message quotes the rejected text, so it has to be built before clear().
        const QString message = text().isEmpty() ? ColorDisplay::tr("Invalid color")
                                                 : ColorDisplay::tr("Invalid color: %1").arg(text());
        InformationDialog(this, message).exec();
        clear();
        background = QApplication::palette(this).color(QPalette::Window);
    }

    QPalette colors = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Base, background);
        // The value is the largest of red, green and blue: #808080 has 128 and gets white text,
        // #c0c0c0 has 192 and gets black. The disabled group keeps its own colours.
        colors.setColor(group, QPalette::Text,
                        background.value() > brightestDarkValue ? Qt::black : Qt::white);
    }
    setPalette(colors);
}

ColorDisplay::ColorDisplay(QWidget* parent)
    : QWidget(parent), Counter("ColorDisplay"), m_editor(new Editor(this))
{
    DebugOutput::write("ColorDisplay::ColorDisplay.\n");
    setFocusProxy(m_editor);
    m_editor->setHasClearButton(false);
    m_editor->setAlignment(Qt::AlignCenter);
    connect(m_editor, &QLineEdit::returnPressed, this, &ColorDisplay::_selectColorFromText);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins({});
    layout->addWidget(m_editor, 1);

    const auto addButton = [layout]<typename Button>(Button* button, const QString& icon,
                                                     const QString& tip) {
        button->setIcon(IconEngine::get(icon));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        // The buttons are created without a parent; adding them to the layout makes this widget
        // their owner.
        layout->addWidget(button);
        return button;
    };
    connect(addButton(new QToolButton, IconNames::open, tr("Select color from dialog")),
            &QToolButton::clicked, this, &ColorDisplay::_selectColorFromDialog);
    connect(addButton(new ColorGrabButton, IconNames::colorPicker, tr("Grab color from screen")),
            &ColorGrabButton::colorSelected, this, &ColorDisplay::setColor);
}

void ColorDisplay::setColor(const QColor& color)
{
    m_editor->setColor(color);
}

void ColorDisplay::_selectColorFromDialog()
{
    DebugOutput::write("ColorDisplay::_selectColor.\n");
    // A cancelled dialog returns an invalid colour, which setColor() would report as an error and
    // answer by emptying the field.
    if (const QColor chosen = QColorDialog::getColor(color(), this); chosen.isValid())
        setColor(chosen);
}

void ColorDisplay::_selectColorFromText()
{
    DebugOutput::write("ColorDisplay::_selectColorFromText.\n");
    setColor(color());
}
