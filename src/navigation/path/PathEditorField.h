#pragma once

#include "foundation/File.h"

#include <QWidget>

class CustomComboBox;

/// The page of the location bar on which a path is typed, or picked from those shown so far.
class PathEditorField : public QWidget
{
    Q_OBJECT

public:
    explicit PathEditorField(QWidget* parent);

    /// Shows @p path in place of whatever has been typed, and adds it to the drop-down list.
    void setPath(const File& path);

    /// Has every path preceded by @p prefix and "//", or by nothing when it is empty.
    void setPrefix(const QString& prefix);

signals:
    /// Return was pressed, or an entry of the list was picked. @p path comes without the prefix.
    void pathEntered(const File& path);

    /// The user asks for the row of buttons again.
    void finished();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void _enter();

    CustomComboBox* m_comboBox;

    /// What stands before each path.
    QString m_lead;
};
