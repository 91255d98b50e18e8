#pragma once

/// What has to be in place before the application object is made. None of it needs a screen.
namespace Startup {

/// Sets up the memory allocator for the whole process; to be called first.
void tuneAllocator();

/// Installs the message handler and the defaults, reads the user's options over them, and takes in the
/// files of earlier versions.
void prepare();

/// Installs the defaults of the program's own options.
void applyDefaultOptions();

/// Installs, as the defaults of `CVS`, `EDITOR` and `DIFF_EDITOR`, the programs that this machine has.
void applySystemOptions();

} // namespace Startup
