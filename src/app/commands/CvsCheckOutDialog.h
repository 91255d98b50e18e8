#pragma once

#include "framework/CustomDialog.h"

class AnimatedLineEditor;
class QCheckBox;

/// Asks for a repository, the modules to check out of it and, for a single one, the name of its directory.
class CvsCheckOutDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit CvsCheckOutDialog(QWidget* parent);

    [[nodiscard]] QString root() const;
    void setRoot(const QString& root);

    /// The names between the commas, trimmed, without the blank ones.
    [[nodiscard]] QStringList modules() const;

    /// Empty unless the user has asked for a different name.
    [[nodiscard]] QString localName() const;

private slots:
    void _checkModules(const QString& text);

private:
    AnimatedLineEditor* m_rootEditor;
    AnimatedLineEditor* m_modulesEditor;
    QCheckBox* m_localNameBox;
    bool m_localNameWasChecked = false;
    AnimatedLineEditor* m_localNameEditor;
};
