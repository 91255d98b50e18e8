#pragma once

#include "foundation/Options.h"
#include "framework/CustomDialog.h"
#include "options/lists/OptionModel.h"

class TreeView;

/// Lists every option of the running program, and applies each edit at once. Deletes itself when closed.
class OptionDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit OptionDialog(QWidget* parent);

signals:
    void configurationChanged();

private:
    void _addWarning();
    void _reload();
    void _optionModified(const OptionPair& pair);
    void _specialOptionModified(const OptionPair& pair);

    OptionModel m_model;
    TreeView* m_list;
    Options m_backup;
};
