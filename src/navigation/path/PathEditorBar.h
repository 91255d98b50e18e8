#pragma once

#include "foundation/File.h"

#include <QList>
#include <QWidget>

class PathEditorItem;
class PathEditorMenuButton;
class QHBoxLayout;
class QLabel;
class QListView;

/// The page of the location bar that shows a path as a row of buttons. Those that do not fit, and those
/// before the home directory, give way to a menu; the last one always stays.
class PathEditorBar : public QWidget
{
    Q_OBJECT

public:
    explicit PathEditorBar(QWidget* parent);

    /// Shows a button for each component of @p directory, then one for @p file unless that is empty.
    void setPath(const File& directory, const File& file);

    /// These two take effect at the next setPath(). An empty @p home leaves paths whole.
    void setHome(const File& home) { m_home = home; }
    void setRoots(const File::List& roots) { m_roots = roots; }

    /// @p prefix goes into drags, and before the buttons if it is @p shown.
    void setPrefix(const QString& prefix, bool shown);
    void setDragEnabled(bool enabled);
    void setIsLocal(bool local);
    [[nodiscard]] bool isLocal() const { return m_isLocal; }

    /// Returns the directory above the one shown; an empty name at a root.
    [[nodiscard]] File parentDirectory() const;

    /// Leaves room for the prefix, the menu button and the last component.
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void pathSelected(const File& path);
    void editingRequested();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Component
    {
        File path;
        QString name; ///< Empty for the path's own.
    };

    [[nodiscard]] File _rootOf(const File& path) const;
    [[nodiscard]] QList<Component> _components(const File& directory) const;
    [[nodiscard]] int _prefixWidth() const;
    [[nodiscard]] qsizetype _homeIndex() const;
    void _setItemCount(qsizetype count);
    void _configureItems();
    void _updateSizes();
    void _updateButtonVisibility();
    void _menuButtonClicked();

    QListView* m_itemView;
    QLabel* m_prefixLabel;
    PathEditorMenuButton* m_menuButton;
    QHBoxLayout* m_itemLayout;
    QList<PathEditorItem*> m_items;

    File m_home;
    File::List m_roots;
    QString m_prefix;
    bool m_dragEnabled = false;
    bool m_isLocal = true;
};
