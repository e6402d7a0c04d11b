// The program's command line, read before the toolkit starts: a table of options in
// options.cpp, each row naming its option, its value's form, its line of help and how it is read.
#pragma once

#include "form/driver/settings.h"

#include <string>
#include <vector>

namespace desktop {

// What the options ask for; every field starts as if no option were given.
struct Options {
    bool help = false;
    bool version = false;
    // What the game is asked to play with; the settings file may stand over it.
    form::Choices given;
    // Another settings file than the system's, and the file the session's record is added to.
    std::string settings;
    std::string record;
};

// How the program ends, as --help and the manual page give it.
enum ExitStatus : int { Success = 0, NoWindow = 1, BadCommandLine = 2 };

struct CommandLine {
    Options options;
    // Why the command line cannot be read, in one line, its arguments shown with escapes and
    // cut short (an argument is not trusted to be short, UTF-8 or printable); empty when it can.
    std::string error;
};

// Reads the arguments after the program's name: "--name", "-n", "--name=value" or
// "--name value".
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The text of --help, ending with a new line.
std::string usage();

// The text of --version, ending with a new line.
std::string version();

} // namespace desktop
