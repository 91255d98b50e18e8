#pragma once

#include "options/lists/OptionPair.h"
#include "options/widgets/OptionWidget.h"

#include <QFileDialog>
#include <QWidget>

#include <memory>

class EditDialog;
class OptionModel;
class TreeView;

/// Edits an option with several values, one of which is marked as the default.
class OptionListBox : public QWidget, public OptionWidget
{
    Q_OBJECT

public:
    OptionListBox(QWidget* parent, const QString& optionName);

    /// A browsable box lets a value be chosen in a file dialog of the given mode.
    void setBrowsable(bool browsable) { m_browsable = browsable; }
    void setFileMode(QFileDialog::FileMode mode) { m_fileMode = mode; }

    void write(Options& options) const override;

signals:
    void modified();

protected:
    /// Takes @p model over in place of the present one.
    void _setModel(OptionModel* model);

    [[nodiscard]] virtual std::unique_ptr<EditDialog> _makeEditDialog();

private:
    void _read(const Options& options) override;

    [[nodiscard]] QList<OptionPair> _removablePairs() const;
    void _updateButtons();

    void _add();
    void _edit();
    void _editedInPlace(const QModelIndex& index);
    void _remove();
    void _setDefault();

    /// Runs @p dialog for @p pair, and puts the answer into the row @p index, or into a new one without it.
    void _enter(EditDialog& dialog, OptionPair pair, const QModelIndex& index);
    /// Puts @p pair into the row @p index, or into a new one without it; a row that holds the value already
    /// takes it instead, so that no value is listed twice.
    void _put(const QModelIndex& index, OptionPair pair);

    bool m_browsable = false;
    QFileDialog::FileMode m_fileMode = QFileDialog::AnyFile;
    OptionModel* m_model = nullptr;
    TreeView* m_list;
    QAction* m_removeAction;
    QAction* m_editAction;
    QAction* m_defaultAction;
};
