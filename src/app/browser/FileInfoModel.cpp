/*
 * Turns rows into drag data, and decides which rows can be dragged. mimeData() reduces the indexes
 * of a view to sorted, distinct records and hands a copy of them to a FileListMimeData, so later
 * changes to the model don't affect a drag under way. That object converts the records only in
 * retrieveData(), once Qt asks for a particular format.
 */
#include "app/browser/FileInfoModel.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlWriter.h"
#include "navigation/BaseFileIconProvider.h"

#include <QBuffer>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

QByteArray toXml(const std::vector<FileInfo>& records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    XmlWriter writer(&buffer);
    writer.writeStartElement(XmlNames::fileInfoList);
    for (const FileInfo& record : records)
        record.write(writer);
    // The writer has to finish before the buffer is read, or the end of the document could be
    // lacking.
    writer.finish();
    return buffer.data();
}

/// Drag data that writes its formats only when a target asks for one, so that starting a drag of
/// 10,000 files copies the records and nothing more. Most drags end without a drop.
class FileListMimeData : public QMimeData
{
public:
    explicit FileListMimeData(std::vector<FileInfo> records) : m_records(std::move(records)) {}

    // Each format named here needs its branch in retrieveData(), which answers others with an
    // empty variant.
    [[nodiscard]] QStringList formats() const override
    {
        return {QStringLiteral("text/plain"), QStringLiteral("text/uri-list"), FileInfo::mimeType};
    }

protected:
    [[nodiscard]] QVariant retrieveData(const QString& format, QMetaType /*type*/) const override
    {
        if (format == u"text/plain")
            return _text();
        if (format == u"text/uri-list")
            return _urls();
        if (format == FileInfo::mimeType)
            return toXml(m_records);
        return {};
    }

private:
    [[nodiscard]] QString _text() const
    {
        QString text;
        for (const FileInfo& record : m_records) {
            text += u"file://";
            text += record.file();
            text += u'\n';
        }
        return text;
    }

    [[nodiscard]] QVariantList _urls() const
    {
        QVariantList urls;
        urls.reserve(static_cast<qsizetype>(m_records.size()));
        for (const FileInfo& record : m_records)
            urls << QUrl::fromLocalFile(record.file());
        return urls;
    }

    std::vector<FileInfo> m_records; ///< Sorted, each once.
};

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
    // The navigator loses only the selectable flag, so it can still become the current row and be
    // activated.
    return valueAt(index).isNavigator() ? flags.setFlag(Qt::ItemIsSelectable, false)
                                        : flags | Qt::ItemIsDragEnabled;
}

QMimeData* FileInfoModel::mimeData(const QModelIndexList& indexes) const
{
    // A details view gives an index for each column of a row, all of which lead to the same record.
    std::vector<const FileInfo*> rows;
    rows.reserve(static_cast<std::size_t>(indexes.size()));
    for (const QModelIndex& index : indexes) {
        if (contains(index) && !valueAt(index).isNavigator())
            rows.push_back(&valueAt(index));
    }
    // Comparing addresses first is cheap: 3 rows with 4 columns give 12 pointers, of which 3
    // remain for the costlier sorting by record. This relies on valueAt() returning a reference to
    // the stored record, not a temporary.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Without mime data, Qt's views don't start a drag.
    if (rows.empty())
        return nullptr;

    const auto isBefore = [](const FileInfo* record, const FileInfo* other) { return *record < *other; };
    std::ranges::sort(rows, isBefore);
    std::vector<FileInfo> records;
    records.reserve(rows.size());
    for (const FileInfo* record : rows) {
        // The records arrive in ascending order, so one that isn't greater than the last is its
        // equal and is skipped.
        if (records.empty() || records.back() < *record)
            records.push_back(*record);
    }
    return new FileListMimeData(std::move(records));
}

QIcon FileInfoModel::_icon(const QModelIndex& index) const
{
    return m_iconProvider ? m_iconProvider->icon(valueAt(index)) : QIcon();
}
