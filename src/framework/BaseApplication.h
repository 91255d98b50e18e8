#pragma once

#include "foundation/BaseCoreApplication.h"
#include "framework/ApplicationFonts.h"

#include <QIcon>

class QAction;

/// The widget side of the application object. It owns the actions that every menu bar offers, and
/// applies the style, the fonts and the icon theme whenever the configuration changes.
class BaseApplication : public BaseCoreApplication
{
    Q_OBJECT

public:
    BaseApplication(QObject* parent, const CommandLineArguments& arguments);
    ~BaseApplication() override;

    bool initApplicationManager() override;

    /// Creates the actions. Returns false, and does nothing, if that was done before.
    bool realizeWidget() override;

    /// Adds the options that Qt reads by itself, so that they are accepted and listed.
    [[nodiscard]] CommandLineParser commandLineParser(const CommandLineArguments& arguments = {},
                                                      bool ignoreWarnings = true) const override;

    [[nodiscard]] virtual QIcon applicationIcon() const = 0;

    /// The actions are null until realizeWidget().
    [[nodiscard]] QAction* aboutAction() const { return m_aboutAction; }
    [[nodiscard]] QAction* aboutQtAction() const { return m_aboutQtAction; }
    [[nodiscard]] QAction* configurationAction() const { return m_configurationAction; }
    [[nodiscard]] QAction* closeAction() const { return m_closeAction; }

    /// Whether text editors get the fixed-width font.
    [[nodiscard]] bool useFixedFonts() const { return m_useFixedFonts; }
    void setUseFixedFonts(bool value);

public slots:
    /// Shows the wait cursor. Calls nest: each needs its idle().
    virtual void busy();
    virtual void idle();

protected slots:
    /// Opens the configuration dialog.
    virtual void _configuration() = 0;

private slots:
    void _about();
    void _aboutQt();
    void _aboutToQuit();
    void _updateConfiguration();
    void _updateFonts();
    void _updateIconTheme();

private:
    bool m_useFixedFonts = false;
    ApplicationFonts m_fonts;
    QAction* m_aboutAction = nullptr;
    QAction* m_aboutQtAction = nullptr;
    QAction* m_configurationAction = nullptr;
    QAction* m_closeAction = nullptr;
};
