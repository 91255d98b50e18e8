#include "app/browser/FileInfoModel.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlNames.h"
#include "navigation/BaseFileIconProvider.h"

#include <QDomDocument>
#include <QMimeData>
#include <QUrl>

#include <set>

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
    QDomDocument document;
    QDomNode list = document.appendChild(document.createElement(XmlNames::fileInfoList));
    for (const FileInfo& record : records) {
        text += "file://" + record.file() + '\n';
        urls << QUrl::fromLocalFile(record.file());
        list.appendChild(record.domElement(document));
    }

    auto* data = new QMimeData;
    data->setText(text);
    data->setUrls(urls);
    data->setData(FileInfo::mimeType, document.toByteArray(1));
    return data;
}

QIcon FileInfoModel::_icon(const QModelIndex& index) const
{
    return m_iconProvider ? m_iconProvider->icon(valueAt(index)) : QIcon();
}
