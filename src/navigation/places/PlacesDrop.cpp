/*
 * Turns drag data into folder records, from XML records or from URLs, and leaves out whatever does
 * not name a folder.
 */
#include "navigation/places/PlacesDrop.h"

#include "files/LocalFileInfo.h"
#include "navigation/path/PathEditorItem.h"
#include "navigation/places/PlacesWidgetItem.h"

#include <QMimeData>
#include <QUrl>

namespace {

QList<BaseFileInfo> foldersOfXml(const QByteArray& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {};

    QList<BaseFileInfo> folders;
    for (const BaseFileInfo& record : LocalFileInfo::List(document.documentElement())) {
        if (!record.file().isEmpty() && record.isFolder() && !record.isNavigator())
            folders.append(record);
    }
    return folders;
}

QList<BaseFileInfo> foldersOfUrls(const QList<QUrl>& urls)
{
    QList<BaseFileInfo> folders;
    for (const QUrl& url : urls) {
        // A file URL may name another machine as its host, and its path would then be looked up on
        // the wrong disk.
        const bool isHere = url.isLocalFile() && (url.host().isEmpty() || url.host() == u"localhost");
        if (const File path = url.path(); isHere && path.isDirectory())
            folders.append(BaseFileInfo::fromDisk(path.expand()));
    }
    return folders;
}

} // namespace

bool PlacesDrop::canDecode(const QMimeData& data)
{
    // The first two formats are accepted without a look at their contents, so decode() may still
    // return nothing for them.
    return data.hasFormat(PlacesWidgetItem::mimeType) || data.hasFormat(PathEditorItem::mimeType) ||
           !decode(data).isEmpty();
}

QList<BaseFileInfo> PlacesDrop::decode(const QMimeData& data)
{
    for (const QString& format : {BaseFileInfo::mimeType, PathEditorItem::mimeType}) {
        // The first format present decides, even if it yields no folders; URLs are read only when
        // both are absent.
        if (data.hasFormat(format))
            return foldersOfXml(data.data(format));
    }
    return foldersOfUrls(data.urls());
}
