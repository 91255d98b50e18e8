#pragma once

#include "foundation/File.h"
#include "foundation/Options.h"
#include "foundation/XmlError.h"

#include <QDomElement>

/// The option table of the process, and its element "Options" in the resource file. For the main
/// thread only.
class OptionStore
{
public:
    OptionStore() = delete;

    /// Returns the table, which holds the library's defaults from the start.
    [[nodiscard]] static Options& get();

    [[nodiscard]] static File file();
    static void setFile(const File& file);

    /// Reads the file into the table, whose defaults stay. A failure leaves the table as it was.
    static bool read();

    /// Returns why the last read() could not parse the file.
    [[nodiscard]] static XmlError error();

    /// Writes the stored options that are not at their defaults, unless the file holds just these, and what
    /// the other owners of a held file have handed over. What another instance changed in the file since
    /// stays, unless this one changed that option too since it read the file.
    static bool write();

    /// The same, but a held file is replaced on a worker thread, so that the window waits for no more than
    /// the options: every later use of the file waits for that. Returns false only when the file is known at
    /// once not to be writable; a later failure is told as the file's trouble (ResourceFileTroubles).
    static bool writeInBackground();

    /// Reads an "Options" element into @p options. Returns false for a null element.
    static bool readOptions(const QDomElement& element, Options& options);

    /// Tells whether either table holds a value to be stored that the other lacks.
    [[nodiscard]] static bool differs(const Options& first, const Options& second);

private:
    static bool _write(bool inBackground);
};
