/*
 * Lets the user choose an image by click or by drop, and shows it scaled as the button's icon. The
 * constructor, dropEvent() and _browse() all go through setFile(), which alone changes the stored
 * name and decides whether a file is an image. A file that fails to load leaves the icon as it
 * was.
 */
#include "dialogs/BrowseIconButton.h"

#include "dialogs/ImageFileDialog.h"
#include "foundation/DebugOutput.h"
#include "framework/InformationDialog.h"
#include "icons/CustomPixmap.h"
#include "icons/IconSize.h"
#include "widgets/QtUtil.h"

#include <QDropEvent>
#include <QMimeData>

BrowseIconButton::BrowseIconButton(QWidget* parent, const QString& file) : CustomToolButton(parent)
{
    setUpdateFromOptions(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(IconSize(IconSize::Huge));
    setAutoRaise(false);
    setAcceptDrops(true);

    // A blank icon of full size stands in until an image loads. It needs the icon size set above.
    setIcon(CustomPixmap(iconSize(), CustomPixmap::TRANSPARENT));
    // No message box appears during construction, even if the file is unreadable.
    setFile(file, false);
    connect(this, &QToolButton::clicked, this, &BrowseIconButton::_browse);
}

bool BrowseIconButton::setFile(const QString& file, bool showError)
{
    DebugOutput::trace(1, "BrowseIconButton::setFile - ", file);
    const CustomPixmap image(file);
    // With NoIcon stored, a broken name is kept; after that only a file that loads can replace it.
    // So "a.png" that fails to load is remembered, but a second failure with "b.png" leaves
    // "a.png".
    if (!image.isNull() || m_file == NoIcon)
        m_file = file;

    if (!image.isNull())
        setIcon(image.scaled(IconSize(IconSize::Huge), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else if (showError)
        InformationDialog(this, tr("Invalid icon file %1").arg(file)).exec();
    return !image.isNull();
}

void BrowseIconButton::dragEnterEvent(QDragEnterEvent* event)
{
    DebugOutput::write("BrowseIconButton::dragEnterEvent.\n");
    // Any URL is let in here; whether it is a local image is checked on the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void BrowseIconButton::dropEvent(QDropEvent* event)
{
    DebugOutput::write("BrowseIconButton::dropEvent.\n");
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString file = url.toLocalFile();
        // A URL that is not local gives an empty path and is skipped without a message. Of several
        // images dropped together, the last one that loads stays.
        if (QFileInfo::exists(file) && setFile(file, true))
            event->acceptProposedAction();
    }
}

void BrowseIconButton::_browse()
{
    DebugOutput::write("BrowseIconButton::_Browse.\n");
    ImageFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowTitle(tr("Open"));
    QtUtil::centerOnParent(&dialog);

    if (m_file != NoIcon && !m_file.isEmpty()) {
        // If the directory is gone, the dialog keeps its own starting place, but the file name is
        // still filled in.
        if (const QDir directory = QFileInfo(m_file).absoluteDir(); directory.exists())
            dialog.setDirectory(directory);
        dialog.selectFile(QFileInfo(m_file).fileName());
    }

    if (dialog.exec() != QDialog::Accepted)
        return;

    const QStringList files = dialog.selectedFiles();
    // AnyFile also admits a name that does not exist, which setFile() then reports as invalid.
    if (files.size() == 1)
        setFile(files.first(), true);
    else
        InformationDialog(this, files.isEmpty() ? tr("No file selected.") : tr("Too many files selected."))
            .exec();
}
