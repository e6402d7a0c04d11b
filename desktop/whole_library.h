// Whether a file is a whole shared library of this machine's kind, read from its ELF headers
// before it is loaded: a library cut short is mapped past its end as it loads, and the program
// dies of a bus error, whatever record of it was written after the cut.
#pragma once

#include <QString>

namespace desktop {

// Why the file is not a whole library, as the rest of a sentence that names it ("is cut short:
// 80000 of 150000 bytes"); empty when its headers, its loadable segments and its section
// headers all lie inside it.
QString whyNotWholeLibrary(const QString& path);

} // namespace desktop
