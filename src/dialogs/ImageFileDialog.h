#pragma once

#include <QFileDialog>

class QCheckBox;
class QSplitter;

/// Qt's file dialog with a preview of the current image beside the list. A file or a folder can be dropped
/// on the preview. It starts in, and updates, the directory that all file dialogs share.
class ImageFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit ImageFileDialog(QWidget* parent);

    /// Selects @p file, and previews it as if the user had.
    void selectFile(const QString& file);

private slots:
    void _currentChanged(const QString& file);
    void _preview();
    void _saveWorkingDirectory(const QString& file);

private:
    class Label;

    void _addPreviewPane(QSplitter& splitter);

    QString m_currentFile;

    /// Null if Qt's dialog has no place for them.
    QCheckBox* m_automaticPreview = nullptr;
    Label* m_preview = nullptr;
};
