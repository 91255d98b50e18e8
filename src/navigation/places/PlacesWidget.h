#pragma once

#include "files/BaseFileInfo.h"
#include "files/LocalFileInfo.h"
#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

class BaseFileIconProvider;
class PlacesActions;
class PlacesColumn;
class PlacesToolTipWidget;
class PlacesWidgetItem;

/// The panel of favourite places, which the user arranges through its context menu and by drag and
/// drop. The places are read from the resource file, and written back when the application quits.
class PlacesWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit PlacesWidget(QWidget* parent = nullptr);

    /// Sets where entries get their icons from, those that have none yet included. Takes no ownership.
    void setIconProvider(BaseFileIconProvider* provider);

    /// Returns the records of all entries from top to bottom, with an empty one for each separator.
    [[nodiscard]] QList<BaseFileInfo> items() const;

    /// Enables or disables the entries that lead to @p fileInfo; returns whether any changed.
    bool setItemIsValid(const BaseFileInfo& fileInfo, bool valid);

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void clear();

    void add(const BaseFileInfo& fileInfo);
    void add(const QString& label, const BaseFileInfo& fileInfo);
    void add(const QIcon& icon, const QString& label, const BaseFileInfo& fileInfo);

    void insert(int position, const BaseFileInfo& fileInfo);
    void insert(int position, const QString& label, const BaseFileInfo& fileInfo);
    void insert(int position, const QIcon& icon, const QString& label, const BaseFileInfo& fileInfo);

signals:
    /// An entry now leads to a remote location.
    void remoteItemAdded(const BaseFileInfo& fileInfo);

    /// The user clicked an entry that leads somewhere.
    void itemSelected(const BaseFileInfo& fileInfo);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] QIcon _icon(const BaseFileInfo& fileInfo) const;
    void _insert(int position, const QIcon& icon, const QString& label, const BaseFileInfo& fileInfo);
    void _buttonClicked(const PlacesWidgetItem* item);
    void _addSeparator();
    void _relocate(PlacesWidgetItem* item, const BaseFileInfo& fileInfo);
    void _setPlace(PlacesWidgetItem* item, const BaseFileInfo& fileInfo);
    void _showToolTip(const PlacesWidgetItem& item);
    bool _handleEntryKey(QEvent* event);
    void _setDropLine(std::optional<int> y);
    void _followDrag(QDropEvent* event);

    void _updateConfiguration();
    void _saveConfiguration();
    void _setDBFile(const File& file);
    void _read();
    void _write();
    void _show(const LocalFileInfo::List& entries);
    [[nodiscard]] LocalFileInfo::List _entries() const;
    void _addDefaultPlaces();

    PlacesColumn* m_column;
    PlacesActions* m_actions;
    PlacesToolTipWidget* m_toolTip;
    QPointer<BaseFileIconProvider> m_iconProvider;
    File m_dbFile;

    /// The places as this panel, and as the file, held them when they were last read or written; none
    /// before: what differs from them is what was changed since, here or by another instance.
    std::optional<std::pair<LocalFileInfo::List, LocalFileInfo::List>> m_synced;

    /// Where the line is drawn that shows where a drag would land, while one is over the panel.
    std::optional<int> m_dropLine;
};
