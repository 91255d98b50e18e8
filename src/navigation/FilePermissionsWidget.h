#pragma once

#include "foundation/Counter.h"

#include <QFile>
#include <QMap>
#include <QWidget>

class QCheckBox;

/// Shows who may read, write and execute a file, as a grid of check boxes that cannot be changed.
class FilePermissionsWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit FilePermissionsWidget(QWidget* parent = nullptr);

    void setPermissions(QFile::Permissions permissions);

private:
    QMap<QFile::Permission, QCheckBox*> m_checkBoxes;
};
