#pragma once

#include "files/BaseFileInfo.h"
#include "navigation/tips/BaseToolTipWidget.h"

#include <QIcon>
#include <QList>

#include <functional>

class GridLayout;
class GridLayoutItem;
class QFrame;
class QLabel;

/// What the tool tips of files and of places share: a large icon beside a title and rows of details,
/// of which the user's configuration picks the optional ones.
class FileToolTip : public BaseToolTipWidget
{
    Q_OBJECT

public:
    /// The optional rows, as they are stored in the option TOOLTIPS_MASK.
    enum Type
    {
        SIZE = 0x01,
        MODIFIED = 0x02,
        OWNER = 0x04,
        GROUP = 0x08,
        PERMISSIONS = 0x10
    };
    Q_DECLARE_FLAGS(Types, Type)

    static constexpr Types defaultMask = Types(SIZE) | MODIFIED;

    void setPixmapSize(int size);
    void setMask(Types mask);

    /// Fills the window again from the record and the icon that it was last given.
    void reload();

protected:
    /// Gives a row's text for a record; a row without text is hidden.
    using RowText = std::function<QString(const BaseFileInfo&)>;

    /// @p alignment places the title and the rows vertically beside the icon.
    FileToolTip(QWidget* parent, Qt::Alignment alignment);

    /// Appends a row, which shows only while the mask holds all of @p needs.
    void _addRow(const QString& key, Types needs, RowText text);

    /// Appends the rows for the modification time, the owner, the group and the permissions.
    void _addCommonRows();

    void _setContents(const QString& title, const BaseFileInfo& fileInfo, const QIcon& icon);
    void _updateConfiguration();

private:
    struct Row
    {
        GridLayoutItem* item;
        Types needs;
        RowText text;
    };

    int m_pixmapSize = 96;
    Types m_mask = defaultMask;
    QIcon m_icon;
    BaseFileInfo m_fileInfo;

    QLabel* m_iconLabel;
    QLabel* m_titleLabel;
    QFrame* m_separator;
    GridLayout* m_grid;
    QList<Row> m_rows;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileToolTip::Types)
