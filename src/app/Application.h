#pragma once

#include "foundation/Counter.h"
#include "framework/BaseApplication.h"

#include <memory>

class MainWindow;
class ScratchFileMonitor;
class Shutdown;
class XmlFileList;

/// The application object of Quorlend. It builds the main window once this process has been accepted as
/// the one to show it, and opens the files that later starts hand over.
class Application : public BaseApplication, private Counter
{
    Q_OBJECT

public:
    explicit Application(const CommandLineArguments& arguments);
    ~Application() override;

    /// Makes the file arguments absolute first: the instance that opens them may run somewhere else.
    bool initApplicationManager() override;
    bool realizeWidget() override;
    void usage() const override;

    /// Lets a cvs command that writes end first, asking the user whether to wait for it.
    void requestQuit(QuitRequest request) override;

    [[nodiscard]] QString applicationName() const override { return "Quorlend"; }
    [[nodiscard]] QString applicationVersion() const override;
    [[nodiscard]] QString versionDetail() const override { return {}; }
    [[nodiscard]] QIcon applicationIcon() const override;

    /// These are null until realizeWidget().
    [[nodiscard]] MainWindow* mainWindow() const { return m_mainWindow.get(); }
    [[nodiscard]] XmlFileList* recentFiles() const { return m_recentFiles.get(); }
    [[nodiscard]] ScratchFileMonitor* scratchFileMonitor() const { return m_scratchFileMonitor; }

public slots:
    /// The busy indicator turns from the first busy() to the last idle().
    void busy() override;
    void idle() override;

protected slots:
    void _configuration() override;

protected:
    bool _processCommand(const Server::ServerCommand& command) override;

private:
    int m_busyCount = 0;
    ScratchFileMonitor* m_scratchFileMonitor = nullptr;
    Shutdown* m_shutdown = nullptr;
    std::unique_ptr<XmlFileList> m_recentFiles;
    std::unique_ptr<MainWindow> m_mainWindow;
};
