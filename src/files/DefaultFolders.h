#pragma once

#include "foundation/File.h"

#include <QCoreApplication>
#include <QMap>

/// The user's standard folders: where they are, what they are called and which icon shows them.
class DefaultFolders
{
    Q_DECLARE_TR_FUNCTIONS(DefaultFolders)

public:
    enum Type
    {
        NONE,
        HOME,
        DESKTOP,
        DOCUMENTS,
        DOWNLOADS,
        MUSIC,
        PICTURES,
        TEMPLATES,
        VIDEO
    };

    using FolderMap = QMap<File, Type>;

    [[nodiscard]] static const DefaultFolders& get();

    /// The standard folders that this system has, ordered by path.
    [[nodiscard]] const FolderMap& folders() const { return m_folders; }

    /// Returns NONE for a file that is no standard folder.
    [[nodiscard]] Type type(const File& file) const { return m_folders.value(file, NONE); }

    [[nodiscard]] QString name(Type type) const { return m_names.value(type); }
    [[nodiscard]] QString iconName(Type type) const { return m_iconNames.value(type); }

private:
    DefaultFolders();

    FolderMap m_folders;
    QMap<Type, QString> m_names;
    QMap<Type, QString> m_iconNames;
};
