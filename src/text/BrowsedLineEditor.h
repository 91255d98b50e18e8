#pragma once

#include "foundation/Counter.h"
#include "text/AnimatedLineEditor.h"

#include <QFileDialog>
#include <QWidget>

/// A line editor for the name of a file or folder, with a button that fills it from the file dialog.
class BrowsedLineEditor : public QWidget, public Counter
{
    Q_OBJECT

public:
    explicit BrowsedLineEditor(QWidget* parent = nullptr);

    [[nodiscard]] AnimatedLineEditor* editor() const { return m_editor; }

    [[nodiscard]] QFileDialog::AcceptMode acceptMode() const { return m_acceptMode; }
    void setAcceptMode(QFileDialog::AcceptMode mode) { m_acceptMode = mode; }

    [[nodiscard]] QFileDialog::FileMode fileMode() const { return m_fileMode; }
    void setFileMode(QFileDialog::FileMode mode) { m_fileMode = mode; }

    /// For a text that is a command line: browsing chooses its program, and quotes a name with a blank in it.
    void setHoldsCommandLine(bool holds) { m_holdsCommandLine = holds; }

public slots:
    void setFile(const QString& file);

private:
    void _browse();

    AnimatedLineEditor* m_editor;
    QFileDialog::AcceptMode m_acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode m_fileMode = QFileDialog::ExistingFile;
    bool m_holdsCommandLine = false;
};
