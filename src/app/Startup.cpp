#include "app/Startup.h"

#include "cvs/CvsCommand.h"
#include "foundation/DebugOutput.h"
#include "foundation/ErrorHandler.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/Util.h"
#include "foundation/XmlMigration.h"
#include "navigation/tips/FileToolTip.h"

#include <QStandardPaths>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

File inHome(const File& name)
{
    return name.addPath(Util::home());
}

/// Returns the first of @p programs that is on the PATH, else @p placeholder.
QString firstInstalled(const QStringList& programs, const QString& placeholder)
{
    for (const QString& program : programs) {
        if (!QStandardPaths::findExecutable(program).isEmpty())
            return program;
    }
    return placeholder;
}

} // namespace

void Startup::tuneAllocator()
{
    // The log's document keeps its text in one buffer, and now and then sheds dropped lines by copying the
    // rest into a new one. glibc takes the free of the old buffer, megabytes long, as a sign that blocks of
    // that size are short-lived: from then on it serves every smaller block from the heap and gives less of
    // the heap back, so every few drops of a full log leave holes that stay in memory. A fixed threshold
    // keeps every block of a megabyte or more in a mapping of its own, which goes back to the system when
    // freed.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

void Startup::prepare()
{
    ErrorHandler::initialize();
    applyDefaultOptions();
    applySystemOptions();

    const Options& options = OptionStore::get();
    OptionStore::setFile(options.text("RC_FILE"));

    // Every owner takes its element from this one reading, and hands it back at quit for one write.
    ResourceFile::hold(OptionStore::file());
    OptionStore::read();
    CvsCommand::initializeNames();

    DebugOutput::setLevel(options.get<int>("DEBUG_LEVEL"));
    DebugOutput::trace(1, options);

    XmlMigration(inHome(".quorlend_db"), "DB_FILE", "FileList").run();
    XmlMigration(inHome(".quorlend_cache"), {}, "Cache").run();
}

void Startup::applyDefaultOptions()
{
    Options& options = OptionStore::get();
    options.setAutoDefault(true);

    options.set("DB_SIZE", 30);
    options.set("MAIN_WINDOW_HEIGHT", 500);
    options.set("MAIN_WINDOW_WIDTH", 700);
    options.set("LOG_DIALOG_HEIGHT", 400);
    options.set("LOG_DIALOG_WIDTH", 640);
    options.set("CVS_COMMANDS_DIALOG_HEIGHT", 240);
    options.set("CVS_COMMANDS_DIALOG_WIDTH", 520);
    options.set("SCRATCH_DIALOG_HEIGHT", 320);
    options.set("SCRATCH_DIALOG_WIDTH", 560);

    options.keep("PIXMAP_PATH");
    options.add("PIXMAP_PATH", Option(":/pixmaps/128x128"));
    options.add("PIXMAP_PATH", Option(":/pixmaps/48x48"));

    options.set("SHOW_NAVIGATOR", true);
    options.set("USE_TRUNCATION", true);
    options.set("SHOW_COMMAND_LIST", false);
    options.set("SHOW_LOG", false);
    options.set("SHOW_TOOLTIPS", false);
    options.set("TOOLTIPS_MASK", FileToolTip::defaultMask.toInt());
    options.set("SHOW_HIDDEN_FILES", false);
    options.set("VERBOSITY", 0);

    options.set("NAVIGATION_TOOLBAR", true);
    options.set("CVS_REMOTE_TOOLBAR", true);
    options.set("CVS_LOCAL_TOOLBAR", true);
    options.set("FILE_LIST_MASK", 0b101U);
    options.set("CVS_COMMAND_LIST_MASK", 0b110U);
    options.set("VIEW_MODE", 1U);

    options.set("LIMIT_REVISION_CACHE", false);
    options.set("REVISION_CACHE_SIZE", 5);
    options.set("LIMIT_FILEINFO_CACHE", false);
    options.set("FILEINFO_CACHE_SIZE", 5);

    options.set("ICON_VIEW_PIXMAP_SIZE", 48);
    options.setRaw("DEFAULT_CVSROOT", Util::env("CVSROOT"));

    // These two say where the options are, so they are never stored among them.
    const Option resourceFile(inHome(".quorlendrc"), Option::NONE);
    options.set("CACHE_FILE", resourceFile);
    options.set("RC_FILE", resourceFile);

    options.setAutoDefault(false);
}

void Startup::applySystemOptions()
{
    // The editors are started without a terminal, so only those that open a window will do.
    const QStringList editors{"kate",  "kwrite",     "gnome-text-editor", "gedit", "mousepad", "xed",
                              "pluma", "featherpad", "leafpad",           "geany", "code",     "gvim"};
    const QStringList diffEditors{"meld", "kompare", "kdiff3", "diffuse", "xxdiff", "gvimdiff"};

    Options& options = OptionStore::get();
    options.setAutoDefault(true);
    options.setRaw("CVS", firstInstalled({"cvs"}, "CVS-NOTFOUND"));
    options.setRaw("EDITOR", firstInstalled(editors, "EDITOR-NOTFOUND"));
    options.setRaw("DIFF_EDITOR", firstInstalled(diffEditors, "EDITOR-NOTFOUND --diff"));
    options.setAutoDefault(false);
}
