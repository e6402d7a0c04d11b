#include "options.h"

#include <algorithm>
#include <string_view>

namespace desktop {
namespace {

struct Option {
    std::string_view name;  // "--name"
    std::string_view brief; // "-n", or "" for an option without a short form
    std::string_view value; // the form of its value in the help, "" for an option without one
    std::string_view help;
    // Stores the option; returns why its value cannot be read, or nothing.
    std::string (*read)(std::string_view value, Options& options);
};

const Option Table[] = {
    {"--help", "-h", "", "print this help and exit",
     [](std::string_view, Options& options) {
         options.help = true;
         return std::string();
     }},
    {"--version", "", "", "print the version and exit",
     [](std::string_view, Options& options) {
         options.version = true;
         return std::string();
     }},
    {"--zoom", "", "fit|FACTOR",
     "fill the screen (the default), or draw FACTOR (0.5 to 4) times the size, smaller only where "
     "the screen has no room",
     [](std::string_view value, Options& options) {
         const auto zoom = form::parseZoom(value);
         if (!zoom)
             return "--zoom takes fit or a factor from 0.5 to 4, not " + std::string(value);
         options.zoom = *zoom;
         return std::string();
     }},
    {"--sound", "", "", "play a sound when a picture is counted and for each answer",
     [](std::string_view, Options& options) {
         options.sound = true;
         return std::string();
     }},
    {"--digits", "", "thai|arabic",
     "the digits of the tiles, the counter and the score: Thai (๑ to ๑๐) or 0 to 9",
     [](std::string_view value, Options& options) {
         const auto digits = form::parseDigits(value);
         if (!digits)
             return "--digits takes thai or arabic, not " + std::string(value);
         options.digits = *digits;
         return std::string();
     }},
};

std::string shownName(const Option& option) {
    std::string shown(option.name);
    if (!option.value.empty())
        shown.append("=").append(option.value);
    return shown;
}

} // namespace

// An option that takes a value has it after "=" in the same argument, or as the next argument.
CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view given(*argument);
        const std::size_t equals = given.find('=');
        const std::string_view name = given.substr(0, equals);
        const auto option =
            std::find_if(std::begin(Table), std::end(Table), [name](const Option& row) {
                return row.name == name || (!row.brief.empty() && row.brief == name);
            });
        const bool joined = equals != std::string_view::npos;
        if (option == std::end(Table)) {
            line.error = "unknown option " + *argument;
        } else if (option->value.empty() && joined) {
            line.error = std::string(name) + " takes no value";
        } else if (!option->value.empty() && !joined && argument + 1 == arguments.end()) {
            line.error = std::string(name) + " needs a value: " + shownName(*option);
        } else {
            const std::string_view value = joined                  ? given.substr(equals + 1)
                                           : option->value.empty() ? std::string_view()
                                                                   : std::string_view(*++argument);
            line.error = option->read(value, line.options);
        }
        if (!line.error.empty())
            return line;
    }
    return line;
}

std::string usage() {
    std::size_t width = 0;
    for (const Option& option : Table)
        width = std::max(width, shownName(option).size());
    std::string text = "Usage: mypabu [OPTION]...\n"
                       "A counting game for young children, with Thai texts.\n\n";
    for (const Option& option : Table) {
        const std::string shown = shownName(option);
        text.append("  ").append(option.brief.empty() ? "    " : std::string(option.brief) + ", ");
        text.append(shown).append(width + 2 - shown.size(), ' ');
        text.append(option.help).append("\n");
    }
    return text;
}

std::string version() {
    return "mypabu " MYPABU_VERSION "\n";
}

} // namespace desktop
