#include "framework/ApplicationFonts.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Util.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

/// Fonts in the form of QFont::toString(); an empty text names none.
struct Descriptions
{
    QString general;
    QString fixed;
};

Descriptions configuredFonts()
{
    const Options& options = OptionStore::get();
    return {options.text("FONT_NAME"), options.text("FIXED_FONT_NAME")};
}

Descriptions desktopFonts()
{
    Descriptions fonts;
    for (const char* name : {"/.kde4/share/config/kdeglobals", "/.kde/share/config/kdeglobals"}) {
        const QString path = Util::home() + name;
        if (!QFileInfo::exists(path))
            continue;

        // QSettings takes the commas of a description for those of a list.
        const QSettings settings(path, QSettings::IniFormat);
        fonts.general = settings.value("font").toStringList().join(',');
        fonts.fixed = settings.value("fixed").toStringList().join(',');
        DebugOutput::trace(1, "BaseApplication::_updateFonts - font: ", fonts.general);
        DebugOutput::trace(1, "BaseApplication::_updateFonts - fixed: ", fonts.fixed);
    }
    return fonts;
}

QFont described(QFont font, const QString& description)
{
    if (!description.isEmpty())
        font.fromString(description);
    return font;
}

/// Setting a font lays out every window anew, so it is spared when nothing would change.
void setFont(const QFont& font, const char* className)
{
    if (font != (className ? QApplication::font(className) : QApplication::font()))
        QApplication::setFont(font, className);
}

} // namespace

void ApplicationFonts::apply(bool fixedEditors)
{
    if (!m_startupFont)
        m_startupFont = QApplication::font();
    const Descriptions fonts =
        OptionStore::get().get<bool>("USE_SYSTEM_FONT") ? desktopFonts() : configuredFonts();
    const QFont general = described(*m_startupFont, fonts.general);
    const QFont editors = fixedEditors ? described(general, fonts.fixed) : general;

    setFont(general, nullptr);
    setFont(editors, "QTextEdit");
    setFont(editors, "QPlainTextEdit");
}
