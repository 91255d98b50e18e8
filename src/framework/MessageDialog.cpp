#include "framework/MessageDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int symbolSpacing = 10;
constexpr int widestUnwrappedText = 300;

} // namespace

MessageDialog::MessageDialog(QWidget* parent, Flags flags, const QString& iconName)
    : DetailsDialog(parent, flags), m_textLabel(new QLabel(this))
{
    auto* symbol = new QLabel(this);
    symbol->setPixmap(IconEngine::get(iconName).pixmap(iconSize()));

    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* row = new QHBoxLayout;
    row->setSpacing(symbolSpacing);
    row->addWidget(symbol);
    row->addWidget(m_textLabel, 1);
    mainLayout()->addLayout(row);
}

QString MessageDialog::text() const
{
    return m_textLabel->text();
}

void MessageDialog::setText(const QString& text)
{
    DebugOutput::trace(1, metaObject()->className(), "::setText");
    m_textLabel->setText(text);

    const QFontMetrics metrics = m_textLabel->fontMetrics();
    const bool wraps = metrics.horizontalAdvance(text) > widestUnwrappedText;
    m_textLabel->setWordWrap(wraps);

    // Left to itself, a label wraps into a column of two or three words.
    m_textLabel->setMinimumWidth(wraps ? std::min(metrics.size(0, text).width(), widestUnwrappedText) : 0);
}
