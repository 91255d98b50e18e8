/*
 * Adds to BaseCoreApplication what needs a desktop: style, fonts, icons, the standard actions and
 * the about boxes. A configurationChanged signal leads to the three update methods, which read the
 * options afresh from OptionStore. The actions exist only once realizeWidget() has succeeded. Both
 * about boxes get their look from an AppEventFilter that lives just as long as the method that
 * opens them.
 */
#include "framework/BaseApplication.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "framework/AppEventFilter.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "icons/IconSize.h"
#include "widgets/QtUtil.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QStyle>

namespace {

// Lowers all but the first letter: "myAPP" becomes "Myapp". An empty name stays empty.
QString capitalized(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString aboutText(const QString& name, QString version, const QString& detail)
{
    // The marker moves from the text to its end: "qt4_1.2" becomes "1.2 (qt4)".
    if (version.contains("qt4_"))
        version = version.remove("qt4_") + " (qt4)";

    QStringList line;
    if (!version.isEmpty())
        line << BaseApplication::tr("Version %1").arg(version);
    if (!detail.isEmpty())
        line << '(' + detail + ')';
    // The box shows this as rich text, so both parts are escaped. Passing them to a single arg()
    // call also keeps a "%2" within the name from being taken for a placeholder.
    return QString("<h3>%1</h3><p>%2</p>").arg(name.toHtmlEscaped(), line.join(' ').toHtmlEscaped());
}

} // namespace

BaseApplication::BaseApplication(QObject* parent, const CommandLineArguments& arguments)
    : BaseCoreApplication(parent, arguments)
{
    DebugOutput::write("BaseApplication::BaseApplication.\n");
    // Qt calls directly connected slots in the order of connection, so the style is in place
    // before the fonts are applied.
    connect(this, &BaseApplication::configurationChanged, this, &BaseApplication::_updateConfiguration);
    connect(this, &BaseApplication::configurationChanged, this, &BaseApplication::_updateFonts);
    connect(this, &BaseApplication::configurationChanged, this, &BaseApplication::_updateIconTheme);
}

BaseApplication::~BaseApplication()
{
    DebugOutput::write("BaseApplication::~BaseApplication.\n");
}

bool BaseApplication::initApplicationManager()
{
    DebugOutput::write("BaseApplication::initApplicationManager.\n");
    // A process that only answers, or sends a message, has no window system to give it to.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QApplication::setWindowIcon(applicationIcon());
    return BaseCoreApplication::initApplicationManager();
}

bool BaseApplication::realizeWidget()
{
    DebugOutput::write("BaseApplication::realizeWidget.\n");
    // The base class goes first; if it fails, no action is created.
    if (!BaseCoreApplication::realizeWidget())
        return false;

    connect(qApp, &QCoreApplication::aboutToQuit, this, &BaseApplication::_aboutToQuit);
    // The theme is chosen before the icons for the actions below are fetched.
    _updateIconTheme();

    // This object is the parent of each action and deletes it in the end.
    m_aboutAction = new QAction(applicationIcon(), tr("About %1").arg(applicationName()), this);
    connect(m_aboutAction, &QAction::triggered, this, &BaseApplication::_about);

    const QIcon qtLogo =
        IconEngine::get(IconNames::aboutQt, IconEngine::UseCache | IconEngine::UsePixmapPath);
    m_aboutQtAction = new QAction(qtLogo, tr("About Qt"), this);
    connect(m_aboutQtAction, &QAction::triggered, this, &BaseApplication::_aboutQt);

    m_closeAction = new QAction(IconEngine::get(IconNames::exit), tr("Exit"), this);
    m_closeAction->setShortcut(QKeySequence::Quit);
    // The reason passed on marks this as a quit that the user asked for.
    connect(m_closeAction, &QAction::triggered, this, [this] { requestQuit(QuitRequest::FromUser); });

    m_configurationAction = new QAction(IconEngine::get(IconNames::configure),
                                        tr("Configure %1...").arg(applicationName()), this);
    connect(m_configurationAction, &QAction::triggered, this, &BaseApplication::_configuration);
    return true;
}

CommandLineParser BaseApplication::commandLineParser(const CommandLineArguments& arguments,
                                                     bool ignoreWarnings) const
{
    DebugOutput::write("BaseApplication::commandLineParser\n");
    // The base class gets no arguments, so that parsing can wait until the options below are
    // registered; before that, "-style" would not be known here.
    CommandLineParser parser = BaseCoreApplication::commandLineParser({}, true);
    parser.setGroup(CommandLineParser::qtGroupName);
    parser.registerOption("-style", "string", tr("Qt widget style"));
    parser.registerOption("-graphicssystem", tr("string"), tr("Qt drawing backend (native|raster)"));
    // With an empty list the parser is returned unparsed, for a caller that has options of its own
    // to add.
    if (!arguments.isEmpty())
        parser.parse(arguments, ignoreWarnings);
    return parser;
}

void BaseApplication::setUseFixedFonts(bool value)
{
    // An unchanged value spares working out the fonts again, which may mean reading the desktop's
    // settings files.
    if (value == m_useFixedFonts)
        return;
    m_useFixedFonts = value;
    _updateFonts();
}

// Qt keeps override cursors on a stack, so each busy() needs its own idle(): after two calls of
// busy() and one of idle(), the wait cursor is still there.
void BaseApplication::busy()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BaseApplication::idle()
{
    QApplication::restoreOverrideCursor();
}

void BaseApplication::_about()
{
    DebugOutput::write("BaseApplication::_about.\n");
    const QString name = capitalized(applicationName());

    QMessageBox box;
    box.setWindowTitle(tr("About %1").arg(name));
    box.setWindowIcon(applicationIcon());
    box.setIconPixmap(applicationIcon().pixmap(IconSize(IconSize::Maximum)));
    box.setText(aboutText(name, applicationVersion(), versionDetail()));
    // The box takes its final size before it is centred, as its position depends on that size.
    box.adjustSize();
    QtUtil::centerOnParent(&box, QApplication::activeWindow());

    // The filter must exist before exec() shows the box, and it goes when the method returns, so
    // that other message boxes keep their usual buttons.
    Server::AppEventFilter filter;
    box.exec();
}

void BaseApplication::_aboutQt()
{
    DebugOutput::write("BaseApplication::aboutQt.\n");
    Server::AppEventFilter filter;
    QMessageBox::aboutQt(nullptr);
}

void BaseApplication::_aboutToQuit()
{
    DebugOutput::write("BaseApplication::_aboutToQuit.\n");
}

void BaseApplication::_updateConfiguration()
{
    DebugOutput::write("BaseApplication::_updateConfiguration.\n");

    // Fusion has succeeded Plastique as the style that looks alike everywhere.
    if (OptionStore::get().get<bool>("FORCE_PLASTIQUE_STYLE") && QApplication::style()->name() != "fusion")
        QApplication::setStyle("fusion");

    const QIcon icon = applicationIcon();
    QApplication::setWindowIcon(icon);
    // A window with an icon of its own does not follow the application's, so each top-level window
    // is given the new one.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->setWindowIcon(icon);

    IconEngine::get().reload();
}

void BaseApplication::_updateFonts()
{
    DebugOutput::write("BaseApplication::_updateFonts.\n");
    // This runs on a change of options as well as of the fixed font setting, and apply() sets only
    // the fonts that differ.
    m_fonts.apply(m_useFixedFonts);
}

void BaseApplication::_updateIconTheme()
{
    DebugOutput::write("BaseApplication::_updateIconTheme.\n");
    const Options& options = OptionStore::get();
    // With the option off, the theme and its search paths stay as they are.
    if (!options.get<bool>("USE_ICON_THEME"))
        return;

    // This replaces the whole list, the platform's default paths included, with the one configured
    // directory.
    QIcon::setThemeSearchPaths({options.text("ICON_THEME_PATH")});
    QIcon::setThemeName(options.text("ICON_THEME"));
}
