#pragma once

#include <QMap>
#include <QWidget>

class QCheckBox;

/// A column of check boxes, each of which stands for one bit of a mask.
class FlagCheckBoxes : public QWidget
{
    Q_OBJECT

signals:
    void toggled();

protected:
    explicit FlagCheckBoxes(QWidget* parent);

    void _addCheckBox(uint flag, const QString& text);

    [[nodiscard]] uint _mask() const;
    void _setMask(uint mask);

private:
    QMap<uint, QCheckBox*> m_boxes;
};
