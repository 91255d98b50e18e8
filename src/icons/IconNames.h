/*
 * Lets callers ask for an icon by its purpose, while the literal decides which picture appears.
 * Each constant becomes a QString when it is passed to IconEngine::get(), and that string is also
 * the key of the engine's cache. By default a relative name is tried in the desktop's theme first,
 * in the form that File::truncatedName() gives it, and then in the directories of PIXMAP_PATH, so
 * one literal has to suit both. A misspelled name still compiles, and gives a null icon if neither
 * has it.
 */
#pragma once

#include <QLatin1StringView>

/// The file names under which icons are asked of the IconEngine.
namespace IconNames {

inline constexpr QLatin1StringView program{":/quorlend.png"};

// Actions
inline constexpr QLatin1StringView add{"list-add.png"};
inline constexpr QLatin1StringView remove{"list-remove.png"};
inline constexpr QLatin1StringView rename{"edit-rename.png"};
inline constexpr QLatin1StringView edit{"document-edit.png"};
inline constexpr QLatin1StringView copy{"edit-copy.png"};
inline constexpr QLatin1StringView cut{"edit-cut.png"};
inline constexpr QLatin1StringView paste{"edit-paste.png"};
inline constexpr QLatin1StringView undo{"edit-undo.png"};
inline constexpr QLatin1StringView redo{"edit-redo.png"};
inline constexpr QLatin1StringView find{"edit-find.png"};
inline constexpr QLatin1StringView clearText{"edit-clear-locationbar-rtl.png"};
inline constexpr QLatin1StringView trash{"user-trash.png"};
inline constexpr QLatin1StringView open{"document-open.png"};
inline constexpr QLatin1StringView openFolder{"document-open-folder.png"};
inline constexpr QLatin1StringView reload{"view-refresh.png"};
inline constexpr QLatin1StringView revert{"document-revert.png"};
inline constexpr QLatin1StringView print{"document-print.png"};
inline constexpr QLatin1StringView printPreview{"document-print-preview.png"};
// Themes name the icon of a file type after its MIME type, with a hyphen for the slash: text/html
// becomes text-html.
inline constexpr QLatin1StringView html{"text-html.png"};
inline constexpr QLatin1StringView lock{"document-encrypt.png"};
inline constexpr QLatin1StringView run{"system-run.png"};
inline constexpr QLatin1StringView showMenu{"show-menu.png"};
inline constexpr QLatin1StringView configure{"configure.png"};
inline constexpr QLatin1StringView font{"preferences-desktop-font.png"};
inline constexpr QLatin1StringView fillColor{"format-fill-color.png"};
inline constexpr QLatin1StringView colorPicker{"color-picker.png"};
// Pages use the arrow-left and arrow-right names and directories the go-previous and go-next ones,
// so the two pairs can be changed apart.
inline constexpr QLatin1StringView previousPage{"arrow-left.png"};
inline constexpr QLatin1StringView nextPage{"arrow-right.png"};
inline constexpr QLatin1StringView help{"help-contents.png"};
inline constexpr QLatin1StringView aboutQt{"qt-logo.png"};
inline constexpr QLatin1StringView exit{"application-exit.png"};

// Dialogs
inline constexpr QLatin1StringView dialogOk{"dialog-ok.png"};
inline constexpr QLatin1StringView dialogApply{"dialog-ok-apply.png"};
inline constexpr QLatin1StringView dialogCancel{"dialog-cancel.png"};
inline constexpr QLatin1StringView dialogClose{"dialog-close.png"};
inline constexpr QLatin1StringView information{"dialog-information.png"};
inline constexpr QLatin1StringView warning{"dialog-warning.png"};

// Pages of the configuration dialogs
inline constexpr QLatin1StringView preferencesAnimations{"tool-animator.png"};
inline constexpr QLatin1StringView preferencesAppearance{"preferences-desktop-theme.png"};
// The same literal as run, and so the same entry in the cache. Another literal here changes this
// page alone.
inline constexpr QLatin1StringView preferencesApplications{"system-run.png"};
inline constexpr QLatin1StringView preferencesBookmarks{"bookmarks.png"};
inline constexpr QLatin1StringView preferencesCache{"preferences-web-browser-cache.png"};
inline constexpr QLatin1StringView preferencesColors{"preferences-desktop-color.png"};
inline constexpr QLatin1StringView preferencesEditing{"edit-rename.png"};
inline constexpr QLatin1StringView preferencesFileTypes{"preferences-desktop-filetype-association.png"};
// The same picture as preferencesAppearance, so the two pages differ by their titles only.
inline constexpr QLatin1StringView preferencesGeneral{"preferences-desktop-theme.png"};
inline constexpr QLatin1StringView preferencesLists{"view-list-tree.png"};
inline constexpr QLatin1StringView preferencesMouse{"input-mouse.png"};
inline constexpr QLatin1StringView preferencesNotifications{"preferences-desktop-notification.png"};
inline constexpr QLatin1StringView preferencesOther{"preferences-other.png"};
inline constexpr QLatin1StringView preferencesPrinting{"document-print.png"};
inline constexpr QLatin1StringView preferencesRecentFiles{"document-open-recent.png"};
inline constexpr QLatin1StringView preferencesServer{"network-server.png"};
inline constexpr QLatin1StringView preferencesSplitViews{"view-split-left-right.png"};
inline constexpr QLatin1StringView preferencesWallpaper{"preferences-desktop-wallpaper.png"};
inline constexpr QLatin1StringView preferencesWindows{"preferences-system-windows-actions.png"};

// The file browser
inline constexpr QLatin1StringView busy{"busy.png"};
// Not the name that dialogCancel has: the two are looked up and cached apart, and may look
// different.
inline constexpr QLatin1StringView cancel{"button_cancel.png"};
// Named after the MIME type application/x-zerosize, which stands for an empty file.
inline constexpr QLatin1StringView document{"application-x-zerosize.png"};
inline constexpr QLatin1StringView folder{"folder.png"};
inline constexpr QLatin1StringView symbolicLink{"emblem-symbolic-link.png"};
inline constexpr QLatin1StringView parentDirectory{"go-up.png"};
inline constexpr QLatin1StringView previousDirectory{"go-previous.png"};
inline constexpr QLatin1StringView nextDirectory{"go-next.png"};
inline constexpr QLatin1StringView home{"go-home.png"};

// The statuses of a file
inline constexpr QLatin1StringView unknown{"unknown.png"};
// Names with underscores are not among the standard freedesktop ones, so a theme need not have
// them. The lookup then depends on a file of this name in PIXMAP_PATH.
inline constexpr QLatin1StringView upToDate{"up_to_date.png"};
inline constexpr QLatin1StringView locallyModified{"locally_modified.png"};
inline constexpr QLatin1StringView locallyAdded{"locally_added.png"};
inline constexpr QLatin1StringView locallyRemoved{"locally_removed.png"};
inline constexpr QLatin1StringView remotelyModified{"remotely_modified.png"};
inline constexpr QLatin1StringView remotelyAdded{"remotely_added.png"};
inline constexpr QLatin1StringView remotelyRemoved{"remotely_removed.png"};
// With so general a name, a theme that has such an icon wins over the file in PIXMAP_PATH, unless
// the first lookup leaves out UseTheme.
inline constexpr QLatin1StringView merge{"merge.png"};
inline constexpr QLatin1StringView conflict{"conflict.png"};

} // namespace IconNames
