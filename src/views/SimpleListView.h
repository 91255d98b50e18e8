#pragma once

#include <QListView>

/// A column of large icons with their names, as wide as its widest item.
class SimpleListView : public QListView
{
    Q_OBJECT

public:
    explicit SimpleListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

private:
    void _adjustWidth();

    QMetaObject::Connection m_layoutChanged;
};
