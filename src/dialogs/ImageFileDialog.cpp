/*
 * Adds a preview pane to the splitter inside Qt's file dialog and keeps it in step with the
 * current file. currentChanged() first updates the shared working directory, then stores the file
 * and, if the check box is on, loads it into the label; selectFile() takes the second path
 * directly. A drop on the label goes back to the dialog as a change of directory and, for a file,
 * a selection. Without a splitter the pane's pointers stay null and no image is loaded.
 */
#include "dialogs/ImageFileDialog.h"

#include "foundation/Counter.h"
#include "foundation/DebugOutput.h"
#include "icons/CustomPixmap.h"
#include "widgets/FileDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>

namespace {

constexpr int spacing = 5;

/// How much of the preview's width and height an image may fill.
constexpr double previewShare = 0.8;

} // namespace

/// Shows the preview, and takes the dialog to what is dropped on it.
class ImageFileDialog::Label : public QLabel, public Counter
{
public:
    explicit Label(ImageFileDialog& dialog) : Counter("ImageFileDialog::Label"), m_dialog(dialog)
    {
        setAcceptDrops(true);
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::StyledPanel);
        setFrameShadow(QFrame::Sunken);
        // The pixmap's size has no say in the layout this way. Otherwise a new image could resize
        // the label, whose resizeEvent() fits the image again.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    void setImage(const QPixmap& image)
    {
        // The full image is kept, so that each resize scales from it and not from an already
        // reduced copy.
        m_image = image;
        _fitImage();
    }

protected:
    /// A file that is selected before the dialog opens is previewed before the label has its size.
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        _fitImage();
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        DebugOutput::write("ImageFileDialog::Label::dragEnterEvent.\n");
        // Qt delivers the drop only if the drag was accepted here.
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent* event) override
    {
        DebugOutput::write("ImageFileDialog::Label::dropEvent.\n");
        // The first URL that names an existing local file or folder wins, and the rest are
        // ignored. A URL that is not local gives an empty path and is skipped.
        for (const QUrl& url : event->mimeData()->urls()) {
            const QFileInfo file(url.toLocalFile());
            if (!file.exists())
                continue;

            // Qt does not fill in the file name while that field has the focus.
            setFocus();
            m_dialog.setDirectory(file.isDir() ? file.filePath() : file.path());
            if (!file.isDir())
                m_dialog.selectFile(file.filePath());
            return event->acceptProposedAction();
        }
    }

private:
    void _fitImage()
    {
        // The image is shown pixel for pixel on the screen, however dense that is.
        const qreal ratio = devicePixelRatioF();
        // A label of 300 x 200 at ratio 2 has room for 480 x 320 device pixels. An image of 960 x
        // 320 becomes 480 x 160 and covers 240 x 80 logical pixels.
        const QSize room(int(width() * previewShare * ratio), int(height() * previewShare * ratio));
        // Small images are not enlarged. A null pixmap measures 0 x 0, so it counts as fitting and
        // leaves the label blank.
        const bool fits = m_image.width() <= room.width() && m_image.height() <= room.height();
        QPixmap shown = fits ? m_image : m_image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        setPixmap(shown);
    }

    ImageFileDialog& m_dialog;
    QPixmap m_image;
};

ImageFileDialog::ImageFileDialog(QWidget* parent) : QFileDialog(parent)
{
    DebugOutput::write("ImageFileDialog::ImageFileDialog.\n");

    // The desktop's own dialog has no room for a preview.
    setOption(DontUseNativeDialog);
    setSizeGripEnabled(false);
    if (const QString directory = FileDialog::workingDirectory(); QFileInfo(directory).isDir())
        setDirectory(directory);

    // The splitter belongs to the dialog that Qt builds from widgets, so this search has to follow
    // the option set above.
    if (auto* splitter = findChild<QSplitter*>("splitter"))
        _addPreviewPane(*splitter);
    else
        DebugOutput::trace(0, "QFileDialog::QFileDialog - unable to find splitter.");

    connect(this, &QFileDialog::currentChanged, this, &ImageFileDialog::_saveWorkingDirectory);
    connect(this, &QFileDialog::currentChanged, this, &ImageFileDialog::_currentChanged);
}

void ImageFileDialog::selectFile(const QString& file)
{
    QFileDialog::selectFile(file);
    // The base class has set the directory by now, so a relative name is completed from the right
    // one; an absolute name stays as it is.
    _currentChanged(directory().absoluteFilePath(file));
}

void ImageFileDialog::_addPreviewPane(QSplitter& splitter)
{
    m_preview = new Label(*this);
    m_automaticPreview = new QCheckBox(tr("Automatic preview"));
    m_automaticPreview->setChecked(true);
    auto* button = new QPushButton(tr("Preview"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this one.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &ImageFileDialog::_preview);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_automaticPreview);
    controls->addWidget(button);

    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    layout->addWidget(m_preview, 1);
    layout->addLayout(controls);
    splitter.addWidget(pane);
}

void ImageFileDialog::_saveWorkingDirectory(const QString& file)
{
    DebugOutput::write("ImageFileDialog::_saveWorkingDirectory.\n");
    if (!file.isEmpty())
        FileDialog::workingDirectory() = File(QFileInfo(file).absolutePath());
}

void ImageFileDialog::_currentChanged(const QString& file)
{
    DebugOutput::write("ImageFileDialog::_currentChanged.\n");
    // Stored even when nothing is previewed now, because the button loads it later.
    m_currentFile = file;
    if (m_automaticPreview && m_automaticPreview->isChecked())
        _preview();
}

void ImageFileDialog::_preview()
{
    DebugOutput::write("ImageFileDialog::_preview.\n");
    // m_preview is set here: the button exists only with the pane, and _currentChanged() tests the
    // check box that is created along with it.
    m_preview->setImage(CustomPixmap(m_currentFile));
}
