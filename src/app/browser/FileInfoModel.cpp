#include "app/browser/FileInfoModel.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlWriter.h"
#include "navigation/BaseFileIconProvider.h"

#include <QBuffer>
#include <QMimeData>
#include <QUrl>

#include <set>

namespace {

QByteArray toXml(const std::set<FileInfo>& records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    XmlWriter writer(&buffer);
    writer.writeStartElement(XmlNames::fileInfoList);
    for (const FileInfo& record : records)
        record.write(writer);
    writer.finish();
    return buffer.data();
}

} // namespace

FileInfoModel::FileInfoModel(QObject* parent) : BaseFileInfoModel(parent), Counter("FileInfoModel")
{
    DebugOutput::write("FileInfoModel::FileInfoModel.\n");
}

Qt::ItemFlags FileInfoModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = BaseFileInfoModel::flags(index);
    if (!contains(index))
        return flags;
    return valueAt(index).isNavigator() ? flags.setFlag(Qt::ItemIsSelectable, false)
                                        : flags | Qt::ItemIsDragEnabled;
}

QMimeData* FileInfoModel::mimeData(const QModelIndexList& indexes) const
{
    std::set<FileInfo> records;
    for (const QModelIndex& index : indexes) {
        if (contains(index) && !valueAt(index).isNavigator())
            records.insert(valueAt(index));
    }
    if (records.empty())
        return nullptr;

    QString text;
    QList<QUrl> urls;
    for (const FileInfo& record : records) {
        text += "file://" + record.file() + '\n';
        urls << QUrl::fromLocalFile(record.file());
    }

    auto* data = new QMimeData;
    data->setText(text);
    data->setUrls(urls);
    data->setData(FileInfo::mimeType, toXml(records));
    return data;
}

QIcon FileInfoModel::_icon(const QModelIndex& index) const
{
    return m_iconProvider ? m_iconProvider->icon(valueAt(index)) : QIcon();
}
