/*
 * Builds a single table, on first use, that maps folder types to names and icons, and paths to
 * types.
 */
#include "files/DefaultFolders.h"

#include "foundation/Util.h"

const DefaultFolders& DefaultFolders::get()
{
    // The names are translated once, during this construction, so a translator installed after the
    // first call does not change them.
    static const DefaultFolders instance;
    return instance;
}

DefaultFolders::DefaultFolders()
{
    const auto describe = [this](Type type, const QString& name, const QString& iconName) {
        m_names.insert(type, name);
        m_iconNames.insert(type, iconName);
    };
    describe(HOME, tr("Home"), "user-home.png");
    describe(DESKTOP, tr("Desktop"), "user-desktop");
    describe(DOCUMENTS, tr("Documents"), "folder-documents");
    describe(DOWNLOADS, tr("Downloads"), "folder-downloads");
    describe(MUSIC, tr("Music"), "folder-sound");
    describe(PICTURES, tr("Pictures"), "folder-image");
    describe(TEMPLATES, tr("Templates"), {});
    describe(VIDEO, tr("Video"), "folder-video");

    m_folders.insert(Util::home(), HOME);
}
