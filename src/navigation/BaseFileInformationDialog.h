#pragma once

#include "framework/CustomDialog.h"
#include "widgets/GridLayoutItem.h"

#include <QFile>
#include <QList>

class AnimatedTabWidget;
class FilePermissionsWidget;
class GridLayout;
class QLabel;
class TimeStamp;

/// The properties window of one file. It only displays, and a row shows only while it has a value.
class BaseFileInformationDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit BaseFileInformationDialog(QWidget* parent = nullptr);

    /// Replaces the picture on the "General" page, unless @p icon is null.
    void setIcon(const QIcon& icon);

    void setFile(const QString& name);
    void setType(const QString& type);
    void setLocation(const QString& location);
    void setSize(qint64 bytes);
    void setCreated(const TimeStamp& time);
    void setModified(const TimeStamp& time);
    void setAccessed(const TimeStamp& time);
    void setPermissions(QFile::Permissions permissions);
    void setUser(const QString& user);
    void setGroup(const QString& group);

    /// Appends a row to the "General" page and returns its index among the rows added this way.
    int addRow(const QString& key, const QString& value = {}, GridLayoutItem::Flags flags = {});
    void setRowKey(int index, const QString& key);
    void setRowValue(int index, const QString& value);

private:
    void _setText(GridLayoutItem* row, const QString& text);
    void _updateSizeHint();
    [[nodiscard]] QWidget* _createGeneralPage();
    [[nodiscard]] QWidget* _createPermissionsPage();

    AnimatedTabWidget* m_tabs = nullptr;
    GridLayout* m_generalGrid = nullptr;
    QLabel* m_iconLabel = nullptr;
    GridLayoutItem* m_fileItem = nullptr;
    GridLayoutItem* m_typeItem = nullptr;
    GridLayoutItem* m_locationItem = nullptr;
    GridLayoutItem* m_sizeItem = nullptr;
    GridLayoutItem* m_createdItem = nullptr;
    GridLayoutItem* m_modifiedItem = nullptr;
    GridLayoutItem* m_accessedItem = nullptr;
    QList<GridLayoutItem*> m_extraItems;

    FilePermissionsWidget* m_permissionsWidget = nullptr;
    GridLayoutItem* m_userItem = nullptr;
    GridLayoutItem* m_groupItem = nullptr;
};
