/*
 * Maps file extensions to icon names and the names to icons, in two steps. The constructor fills
 * the name table from a built-in list, and insert() adds to it or overrides it. Icons are fetched
 * only when icon() first needs them, and are then kept in a cache.
 */
#include "navigation/MimeTypeIconProvider.h"

#include "icons/IconEngine.h"

namespace {

struct Kind
{
    const char* iconName;
    const char* extensions;
};

// Extensions are separated by exactly one space, as split() would turn a second one into an empty
// extension. "gz" and "tgz" thus become two keys with the same icon name.
constexpr Kind kinds[] = {
    {"application-pdf.png", "pdf"},
    {"application-postscript.png", "ps"},
    {"application-x-archive.png", "a bz2 gz tgz xz zip"},
    {"application-x-ms-dos-executable.png", "exe"},
    {"application-x-object.png", "o obj root so"},
    {"application-x-perl.png", "la pl"},
    {"application-x-php.png", "php"},
    {"application-x-shellscript.png", "bash csh sh tcsh zsh"},
    {"audio-x-generic.png", "flac mp3 ogg wav"},
    {"image-x-eps.png", "eps"},
    {"image-x-generic.png", "gif ico jpg png"},
    {"image-x-xfig.png", "fig"},
    {"text-css.png", "css"},
    {"text-html.png", "html"},
    {"text-plain.png", "aux log qrc txt"},
    {"text-x-bibtex.png", "bib"},
    {"text-x-c++src.png", "cpp cxx"},
    {"text-x-chdr.png", "h"},
    {"text-x-cmake.png", "cmake"},
    {"text-x-csrc.png", "C"},
    {"text-x-tex.png", "sty tex"},
    {"text-xml.png", "xml"},
    {"video-x-generic.png", "avi mkv mp4"},
};

} // namespace

MimeTypeIconProvider::MimeTypeIconProvider(QObject* parent) : QObject(parent), Counter("MimeTypeIconProvider")
{
    for (const auto& [iconName, extensions] : kinds) {
        for (const QString& extension : QString(extensions).split(u' '))
            insert(extension, iconName);
    }
}

QIcon MimeTypeIconProvider::icon(const QString& extension)
{
    if (const auto known = m_cache.constFind(extension); known != m_cache.cend())
        return *known;

    // Unknown extensions are not cached; the null icon is made anew for each call.
    const auto name = m_names.constFind(extension);
    return name == m_names.cend() ? QIcon() : *m_cache.insert(extension, IconEngine::get(*name));
}

void MimeTypeIconProvider::insert(const QString& extension, const QString& iconName)
{
    m_names.insert(extension, iconName);
    // Without this, an extension that was already looked up would keep its former icon.
    m_cache.remove(extension);
}

void MimeTypeIconProvider::clearCache()
{
    // The names stay, so the next icon() fetches from IconEngine again.
    m_cache.clear();
}
