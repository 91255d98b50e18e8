#pragma once

#include "text/BaseFindDialog.h"

/// A find dialog that also asks for a replacement, and offers to replace one match, those in the selection,
/// or all. All replace dialogs share one history of replacements.
class BaseReplaceDialog : public BaseFindDialog
{
    Q_OBJECT

public:
    explicit BaseReplaceDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~BaseReplaceDialog() override;

    [[nodiscard]] CustomComboBox* replaceEditor() const;
    void setReplaceText(const QString& text);

    /// Also empties the replacement.
    void synchronize() override;

    [[nodiscard]] TextSelection selection(bool noIncrement) const override;

signals:
    void replace(const TextSelection& selection);
    void replaceInWindow(const TextSelection& selection);
    void replaceInSelection(const TextSelection& selection);
    void replaceTextChanged(const QString& text);

private:
    using Request = void (BaseReplaceDialog::*)(const TextSelection&);

    [[nodiscard]] QPushButton* _createRequestButton(const QString& text, Request request);
    void _request(Request request);

    HistoryComboBox* m_replaceEditor;
};
