#pragma once

#include "cvs/FileInfo.h"
#include "foundation/Counter.h"
#include "navigation/BaseFileInfoModel.h"

class BaseFileIconProvider;

/// The model of every list of files with their cvs status. Its rows can be dragged out, except the one that
/// leads to the parent directory, which cannot be selected either.
class FileInfoModel : public BaseFileInfoModel<FileInfo>, private Counter
{
public:
    explicit FileInfoModel(QObject* parent = nullptr);

    /// Without a provider the rows have no icons. Takes no ownership.
    void setIconProvider(BaseFileIconProvider* provider) { m_iconProvider = provider; }

    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Offers each file once, by name: as a URL, as a line of text, and as a record in XML.
    [[nodiscard]] QMimeData* mimeData(const QModelIndexList& indexes) const override;

protected:
    [[nodiscard]] QIcon _icon(const QModelIndex& index) const override;

private:
    BaseFileIconProvider* m_iconProvider = nullptr;
};
