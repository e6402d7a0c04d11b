// The settings file of the desktop: the system's, which a school may put there and lock, or
// the one --settings names. The program only reads it.
#pragma once

#include "form/driver/settings.h"

#include <string>

#define MYPABU_SYSTEM_SETTINGS "/etc/mypabu/settings.conf"

namespace desktop {

// Reads the named file, or the system's when named is empty. problem is one line for the
// user (empty when all is well): the file that cannot be read, or its lines that cannot; the
// game plays with what could. A system file that is not there is no problem.
form::SettingsFile readSettingsFile(const std::string& named, std::string& problem);

} // namespace desktop
