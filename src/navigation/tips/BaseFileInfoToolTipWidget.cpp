#include "navigation/tips/BaseFileInfoToolTipWidget.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"

namespace {

QString sizeText(const BaseFileInfo& fileInfo)
{
    constexpr int withoutSize = BaseFileInfo::FOLDER | BaseFileInfo::NAVIGATOR | BaseFileInfo::LINK;
    if (fileInfo.size() <= 0 || fileInfo.type() & withoutSize)
        return {};
    return File::sizeString(fileInfo.size());
}

} // namespace

BaseFileInfoToolTipWidget::BaseFileInfoToolTipWidget(QWidget* parent) : FileToolTip(parent, Qt::AlignVCenter)
{
    DebugOutput::write("BaseFileInfoToolTipWidget::BaseFileInfoToolTipWidget.\n");
    _addRow(tr("Type:"), {}, &BaseFileInfo::typeString);
    _addRow(tr("Size:"), SIZE, sizeText);
    _addCommonRows();
    Singleton::followConfiguration(this, &BaseFileInfoToolTipWidget::_updateConfiguration);
}

void BaseFileInfoToolTipWidget::setFileInfo(const BaseFileInfo& fileInfo, const QIcon& icon)
{
    DebugOutput::write("BaseFileInfoToolTipWidget::setFileInfo.\n");
    _setContents(fileInfo.file().localName(), fileInfo, icon);
}
