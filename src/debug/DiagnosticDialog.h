#pragma once

#include "framework/CustomDialog.h"

class AnimatedTreeView;

/// A window that lists a snapshot of something inside the program, with a button that takes a new one.
class DiagnosticDialog : public CustomDialog
{
    Q_OBJECT

public:
    /// Takes a snapshot. The list is empty until the first.
    void update();

protected:
    DiagnosticDialog(QWidget* parent, const QString& updateText);

    [[nodiscard]] AnimatedTreeView* _list() const { return m_list; }
    virtual void _fillModel() = 0;

private:
    AnimatedTreeView* m_list;
};
