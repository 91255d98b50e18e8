/*
 * Sets up a tip with a path row ahead of the common ones, and passes the contents on to the base
 * class.
 */
#include "navigation/places/PlacesToolTipWidget.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"

PlacesToolTipWidget::PlacesToolTipWidget(QWidget* parent) : FileToolTip(parent, Qt::AlignTop)
{
    DebugOutput::write("PlacesToolTipWidget::PlacesToolTipWidget.\n");
    // The row takes a function, as no record is known yet when the tip is built.
    _addRow(tr("Path:"), {}, [](const BaseFileInfo& fileInfo) {
        return fileInfo.isRemote() ? tr("%1 (remote)").arg(fileInfo.file()) : QString(fileInfo.file());
    });
    _addCommonRows();
    Singleton::followConfiguration(this, &PlacesToolTipWidget::_updateConfiguration);
}

void PlacesToolTipWidget::setFileInfo(const QString& title, const BaseFileInfo& fileInfo, const QIcon& icon)
{
    _setContents(title, fileInfo, icon);
}
