// The program's command line, read before the toolkit starts: a table of options in
// options.cpp, each row naming its option, its value's form, its line of help and how it is read.
#pragma once

#include "form/digits.h"
#include "form/zoom.h"

#include <string>
#include <vector>

namespace desktop {

// What the options ask for; every field starts as if no option were given.
struct Options {
    bool help = false;
    bool version = false;
    form::Zoom zoom{.fit = true};
    bool sound = false;
    form::Digits digits = form::Digits::Arabic;
};

struct CommandLine {
    Options options;
    std::string error; // why the command line cannot be read, in one line; empty when it can
};

// Reads the arguments after the program's name: "--name", "-n", "--name=value" or
// "--name value".
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The text of --help, ending with a new line.
std::string usage();

// The text of --version, ending with a new line.
std::string version();

} // namespace desktop
