#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QStackedWidget>

class PathEditorBar;
class PathEditorField;
class QMenu;
class XmlPathHistory;

/// The location bar: a path as a row of clickable components or as editable text, with a history.
///
/// pathChanged() asks the holder to go where the user chose, and the holder answers with setPath() for
/// what it then shows. Without an answer the bar and the history stay as they were: only directories that
/// were shown enter the history. A directory of the history that is refused because it is gone leaves the
/// history, and the move goes on to the nearest one in its direction that the holder takes.
class PathEditor : public QStackedWidget, private Counter
{
    Q_OBJECT

public:
    explicit PathEditor(QWidget* parent = nullptr);

    /// Shows the directory @p path, followed by @p file if there is one, and adds it to the history. This is
    /// also the answer to pathChanged().
    void setPath(const File& path, const File& file = {});

    /// Returns what is shown: the directory or, when there is one, the file in it.
    [[nodiscard]] File path() const;

    /// Sets the directory that is called "Home", and at which long paths are cut.
    void setHomePath(const File& path);

    /// Sets the roots with which a path may begin.
    void setRootPathList(const File::List& roots);

    /// Sets a scheme-like text to be shown before the path.
    void setPrefix(const QString& prefix);
    void setUsePrefix(bool use);

    /// Says whether components can be dragged out of the bar.
    void setDragEnabled(bool enabled);

    /// Says whether the paths are on this machine.
    void setIsLocal(bool local);

    /// Names the element of the resource file that keeps the history between runs.
    void setHistoryTagName(const QString& tagName);

    [[nodiscard]] bool hasParent() const;
    [[nodiscard]] bool hasPrevious() const;
    [[nodiscard]] bool hasNext() const;

    /// The earlier and the later directories of the history, each as a menu that leads to them.
    [[nodiscard]] QMenu& previousMenu() const { return *m_previousMenu; }
    [[nodiscard]] QMenu& nextMenu() const { return *m_nextMenu; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

public slots:
    void selectParent();
    void selectPrevious();
    void selectNext();

    /// Goes to the position in the history that @p action holds as its data.
    void selectFromMenu(QAction* action);

signals:
    void pathChanged(const File& path);

private:
    /// Returns whether the holder has answered.
    bool _navigate(const File& path);
    void _navigateInHistory(qsizetype position);
    [[nodiscard]] qsizetype _historyPosition() const;
    void _returnPressed(const File& typed);
    void _refresh();
    void _remember();
    void _showBrowser();
    void _showEditor();
    void _setUseTruncation(bool use);
    void _updatePrefix();
    void _updatePathMenus();
    void _updateConfiguration();

    PathEditorBar* m_bar;
    PathEditorField* m_field;
    XmlPathHistory* m_history;
    QMenu* m_previousMenu;
    QMenu* m_nextMenu;

    File m_directory;
    File m_file;
    File m_homePath;
    QString m_prefix;
    bool m_usePrefix = true;
    bool m_useTruncation = true;
    bool m_answered = false;
};
