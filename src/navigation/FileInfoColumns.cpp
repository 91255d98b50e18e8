/*
 * Turns a record and a column number into cell contents, header titles and a sort order. Sorting
 * has two stages: key() extracts what matters from a record, and operator() compares two keys by
 * group, number, text and name, in that order. A column fills number or text at most, so the field
 * left alone compares equal and passes the decision on to the next.
 */
#include "navigation/FileInfoColumns.h"

#include "files/BaseFileInfo.h"
#include "foundation/TimeStamp.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include <algorithm>
#include <array>
#include <compare>

namespace {

constexpr float hiddenOpacity = 0.7F;

// Indexed by Column, so the order must follow the enum; a title left out would still compile and
// leave a null pointer. The strings are only marked here, and _headerData() translates them under
// the same context.
constexpr std::array<const char*, FileInfoColumns::ColumnCount> titles{
    QT_TRANSLATE_NOOP("BaseFileInfoModel", "File"),    QT_TRANSLATE_NOOP("BaseFileInfoModel", "Path"),
    QT_TRANSLATE_NOOP("BaseFileInfoModel", "Size "),   QT_TRANSLATE_NOOP("BaseFileInfoModel", "Owner"),
    QT_TRANSLATE_NOOP("BaseFileInfoModel", "Group"),   QT_TRANSLATE_NOOP("BaseFileInfoModel", "Permissions"),
    QT_TRANSLATE_NOOP("BaseFileInfoModel", "Modified")};

QVariant alignment(int column)
{
    switch (column) {
    case FileInfoColumns::SizeColumn:
        return (Qt::AlignRight | Qt::AlignVCenter).toInt();
    case FileInfoColumns::ModifiedColumn:
        return (Qt::AlignHCenter | Qt::AlignVCenter).toInt();
    default:
        return {};
    }
}

QVariant text(const BaseFileInfo& fileInfo, int column)
{
    // The navigator shows its file() whole, not just the last part, and leaves the other columns
    // blank.
    if (fileInfo.isNavigator())
        return column == FileInfoColumns::FileColumn ? QVariant(fileInfo.file()) : QVariant();

    switch (column) {
    case FileInfoColumns::FileColumn:
        return fileInfo.file().localName();
    case FileInfoColumns::PathColumn:
        return fileInfo.file().path();
    case FileInfoColumns::SizeColumn:
        return fileInfo.isFolder() || fileInfo.size() == 0 ? QString() : File::sizeString(fileInfo.size());
    case FileInfoColumns::OwnerColumn:
        return fileInfo.user();
    case FileInfoColumns::GroupColumn:
        return fileInfo.group();
    case FileInfoColumns::PermissionsColumn:
        return fileInfo.permissionsString();
    case FileInfoColumns::ModifiedColumn:
        return fileInfo.lastModified() == 0 ? QString() : TimeStamp(fileInfo.lastModified()).toString();
    default:
        return {};
    }
}

QFont linkFont()
{
    QFont font = QApplication::font();
    font.setItalic(true);
    return font;
}

// Built anew at each call from the application's palette, so it follows a change of colours.
QColor hiddenColor()
{
    QColor color = QPalette().color(QPalette::Text);
    color.setAlphaF(hiddenOpacity);
    return color;
}

// Lower numbers sort first. The navigator is tested before the folders, so it gets 0 even if it is
// a folder too.
int group(const BaseFileInfo& fileInfo)
{
    if (fileInfo.isNavigator())
        return 0;
    return fileInfo.isFolder() ? 1 : 2;
}

// Returns a view, not a copy, so it must not outlive the record's name. In "/home/docs" the last
// slash is at 5 and the view starts at 6; without a slash lastIndexOf() gives -1, and the view
// starts at 0.
QStringView localName(const BaseFileInfo& fileInfo)
{
    const QStringView name = fileInfo.file();
    return name.sliced(name.lastIndexOf(u'/') + 1);
}

std::weak_ordering compareNames(QStringView first, QStringView second)
{
    // Folding case is slow, and neighbours in a long list share most of their names.
    qsizetype common = std::ranges::mismatch(first, second).in1 - first.begin();
    // Names can part in the middle of a surrogate pair; one step back keeps the character whole
    // for the case folding. For "photo10" and "photo2", common is 5 and only "10" and "2" are
    // compared, which puts "photo10" first.
    if (common > 0 && first[common - 1].isHighSurrogate())
        --common;
    return first.sliced(common).compare(second.sliced(common), Qt::CaseInsensitive) <=> 0;
}

} // namespace

FileInfoColumns::SortFTor::Key FileInfoColumns::SortFTor::key(const BaseFileInfo& fileInfo) const
{
    Key key{.group = group(fileInfo), .number = 0, .text = {}, .name = localName(fileInfo)};
    switch (column()) {
    case SizeColumn:
        key.number = fileInfo.size();
        break;
    case OwnerColumn:
        key.text = fileInfo.user();
        break;
    case GroupColumn:
        key.text = fileInfo.group();
        break;
    case ModifiedColumn:
        key.number = fileInfo.lastModified();
        break;
    default:
        break;
    }
    return key;
}

bool FileInfoColumns::SortFTor::operator()(const Key& first, const Key& second) const
{
    // Decided before the direction is looked at, so folders stay above files in descending order
    // too.
    if (first.group != second.group)
        return first.group < second.group;

    std::weak_ordering ordering = first.number <=> second.number;
    if (std::is_eq(ordering))
        ordering = first.text.compare(second.text) <=> 0;
    if (std::is_eq(ordering))
        ordering = compareNames(first.name, second.name);
    // Equal keys give false in both directions, as sorting requires; negating the ascending result
    // would give true for them.
    return isDescending() ? std::is_gt(ordering) : std::is_lt(ordering);
}

QVariant FileInfoColumns::_cellData(const BaseFileInfo& fileInfo, int column, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return text(fileInfo, column);
    case Qt::FontRole:
        return fileInfo.isLink() ? QVariant(linkFont()) : QVariant();
    case Qt::ForegroundRole:
        return fileInfo.isHidden() ? QVariant(hiddenColor()) : QVariant();
    case Qt::TextAlignmentRole:
        return alignment(column);
    default:
        return {};
    }
}

QVariant FileInfoColumns::_headerData(int column, int role)
{
    // Only the array needs the range check; alignment() has an answer for any number.
    if (role == Qt::DisplayRole && column >= 0 && column < ColumnCount)
        return QCoreApplication::translate("BaseFileInfoModel", titles[column]);
    return role == Qt::TextAlignmentRole ? alignment(column) : QVariant();
}
