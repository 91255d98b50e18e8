#pragma once

#include "debug/CounterModel.h"
#include "debug/DiagnosticDialog.h"

/// Lists how many objects of each class are alive.
class CounterDialog : public DiagnosticDialog
{
    Q_OBJECT

public:
    explicit CounterDialog(QWidget* parent);

private:
    void _fillModel() override;

    CounterModel m_model;
};
