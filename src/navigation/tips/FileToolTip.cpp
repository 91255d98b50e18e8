#include "navigation/tips/FileToolTip.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/TimeStamp.h"
#include "widgets/GridLayout.h"
#include "widgets/GridLayoutItem.h"
#include "widgets/QtUtil.h"

#include <QBoxLayout>
#include <QLabel>

#include <utility>

namespace {

constexpr int margin = 10;
constexpr int rowSpacing = 5;

} // namespace

FileToolTip::FileToolTip(QWidget* parent, Qt::Alignment alignment)
    : BaseToolTipWidget(parent),
      m_iconLabel(new QLabel(this)),
      m_titleLabel(new QLabel(this)),
      m_separator(new QFrame(this)),
      m_grid(new GridLayout)
{
    m_iconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(QtUtil::titleFont(m_titleLabel->font()));
    m_titleLabel->setMargin(1);
    m_separator->setFrameStyle(QFrame::HLine);
    m_grid->setMaxCount(2);

    auto* details = new QVBoxLayout;
    details->setSpacing(rowSpacing);
    if (alignment.testFlag(Qt::AlignVCenter))
        details->addStretch(1);
    details->addWidget(m_titleLabel);
    details->addWidget(m_separator);
    details->addLayout(m_grid);
    details->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(m_iconLabel);
    layout->addLayout(details);
}

void FileToolTip::setPixmapSize(int size)
{
    if (std::exchange(m_pixmapSize, size) != size)
        reload();
}

void FileToolTip::setMask(Types mask)
{
    if (std::exchange(m_mask, mask) != mask)
        reload();
}

void FileToolTip::reload()
{
    m_iconLabel->setPixmap(m_icon.pixmap(m_pixmapSize));
    m_iconLabel->setHidden(m_icon.isNull());

    const bool hasFile = !m_fileInfo.file().isEmpty();
    m_titleLabel->setHidden(m_titleLabel->text().isEmpty());
    m_separator->setVisible(hasFile);
    for (const Row& row : std::as_const(m_rows))
        row.item->setText(hasFile && (m_mask & row.needs) == row.needs ? row.text(m_fileInfo) : QString());
    adjustSize();
}

void FileToolTip::_addRow(const QString& key, Types needs, RowText text)
{
    auto* item = new GridLayoutItem(this, m_grid);
    item->setKey(key);
    m_rows.append({item, needs, std::move(text)});
}

void FileToolTip::_addCommonRows()
{
    _addRow(tr("Modified:"), MODIFIED, [](const BaseFileInfo& fileInfo) {
        const TimeStamp time(fileInfo.lastModified());
        return time.isValid() ? time.toString() : QString();
    });
    _addRow(tr("Owner:"), OWNER, &BaseFileInfo::user);
    _addRow(tr("Group:"), GROUP, &BaseFileInfo::group);
    _addRow(tr("Permissions:"), PERMISSIONS, &BaseFileInfo::permissionsString);
}

void FileToolTip::_setContents(const QString& title, const BaseFileInfo& fileInfo, const QIcon& icon)
{
    m_titleLabel->setText(title);
    m_fileInfo = fileInfo;
    m_icon = icon;
    reload();
}

void FileToolTip::_updateConfiguration()
{
    DebugOutput::trace(1, metaObject()->className(), "::_updateConfiguration.");
    const Options& options = OptionStore::get();
    if (options.contains("TOOLTIPS_PIXMAP_SIZE"))
        setPixmapSize(options.get<int>("TOOLTIPS_PIXMAP_SIZE"));
    if (options.contains("TOOLTIPS_MASK"))
        setMask(Types::fromInt(options.get<unsigned>("TOOLTIPS_MASK")));
}
