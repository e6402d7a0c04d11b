#include "options.h"

#include "settings_file.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {
namespace {

// The length of the UTF-8 character that text begins with, or 0 where its first bytes are not
// one: a stray continuation, a sequence cut short, an overlong form, a surrogate or past
// U+10FFFF.
std::size_t characterLength(std::string_view text) {
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // For a sequence of 1 to 4 bytes: the bits of its lead byte that are the character's and
    // the least character that needs that many bytes.
    static constexpr struct {
        unsigned char leadMask, lead, bits;
        char32_t least;
    } Forms[] = {{0x80, 0x00, 0x7F, 0},
                 {0xE0, 0xC0, 0x1F, 0x80},
                 {0xF0, 0xE0, 0x0F, 0x800},
                 {0xF8, 0xF0, 0x07, 0x10000}};
    for (std::size_t length = 1; length <= std::size(Forms); ++length) {
        const auto& form = Forms[length - 1];
        if ((byte(0) & form.leadMask) != form.lead)
            continue;
        if (text.size() < length)
            return 0;
        char32_t code = byte(0) & form.bits;
        for (std::size_t at = 1; at < length; ++at) {
            if ((byte(at) & 0xC0) != 0x80)
                return 0;
            code = code << 6 | (byte(at) & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        return code < form.least || surrogate || code > 0x10FFFF ? 0 : length;
    }
    return 0;
}

// A control character would break the message's one line, or rewrite the terminal: C0, DEL,
// and C1 (U+0080 to U+009F, in UTF-8 0xC2 0x80 to 0xC2 0x9F).
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    return lead < 0x20 || lead == 0x7F ||
           (lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
}

// How much of an argument a message shows, in characters: a whole file pasted by mistake
// is not echoed back.
constexpr std::size_t EchoedWidth = 60;

// An argument as a message shows it, on one line: a byte that is not part of a UTF-8
// character, or is part of a control character, as \xNN; past EchoedWidth characters, cut
// with an ellipsis.
std::string echoed(std::string_view argument) {
    std::vector<std::pair<std::string, std::size_t>> pieces; // each with its width
    std::size_t width = 0;
    for (std::size_t at = 0; at < argument.size() && width <= EchoedWidth;) {
        const std::string_view rest = argument.substr(at);
        const std::size_t length = characterLength(rest);
        if (length == 0 || isControl(rest.substr(0, length))) {
            static constexpr char Hex[] = "0123456789abcdef";
            for (std::size_t each = 0; each < std::max<std::size_t>(length, 1); ++each) {
                const auto byte = static_cast<unsigned char>(rest[each]);
                pieces.emplace_back(std::string{'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]}, 4);
                width += 4;
            }
        } else {
            pieces.emplace_back(rest.substr(0, length), 1);
            width += 1;
        }
        at += std::max<std::size_t>(length, 1);
    }
    const bool cut = width > EchoedWidth;
    std::string shown;
    width = 0;
    for (const auto& [piece, pieceWidth] : pieces) {
        if (cut && width + pieceWidth >= EchoedWidth)
            break;
        shown += piece;
        width += pieceWidth;
    }
    return cut ? shown + "…" : shown;
}

// A value as a message names it: an empty one would read as a missing word.
std::string named(std::string_view value) {
    return value.empty() ? "an empty value" : echoed(value);
}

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
             return "--zoom takes fit or a factor from 0.5 to 4, not " + named(value);
         options.given.zoom = *zoom;
         return std::string();
     }},
    {"--sound", "", "", "play a sound when a picture is counted and for each answer",
     [](std::string_view, Options& options) {
         options.given.sounds = true;
         return std::string();
     }},
    {"--digits", "", "thai|arabic",
     "the digits of the tiles, the counter and the score: Thai (๑ to ๑๐) or 0 to 9",
     [](std::string_view value, Options& options) {
         const auto digits = form::parseDigits(value);
         if (!digits)
             return "--digits takes thai or arabic, not " + named(value);
         options.given.digits = *digits;
         return std::string();
     }},
    {"--counts", "", "A-B",
     "each question shows from A to B pictures, 2 <= A <= B <= 10 (the default is 2-10)",
     [](std::string_view value, Options& options) {
         const auto counts = game::parseCounts(value);
         if (!counts)
             return "--counts takes A-B with 2 <= A <= B <= 10, not " + named(value);
         options.given.counts = *counts;
         return std::string();
     }},
    {"--settings", "", "FILE", "read the settings from FILE in place of " MYPABU_SYSTEM_SETTINGS,
     [](std::string_view value, Options& options) {
         if (value.empty())
             return std::string("--settings takes a file, not an empty value");
         options.settings = value;
         return std::string();
     }},
    {"--record", "", "FILE",
     "add a line to FILE for each answer: the session's record, for a spreadsheet",
     [](std::string_view value, Options& options) {
         if (value.empty())
             return std::string("--record takes a file, not an empty value");
         options.record = value;
         return std::string();
     }},
};

// Each exit status, as --help gives it.
const struct {
    ExitStatus status;
    std::string_view meaning;
} Statuses[] = {
    {ExitStatus::Success, "the game was played and closed, or the help or version printed"},
    {ExitStatus::NoWindow, "no window could be opened"},
    {ExitStatus::BadCommandLine, "an option could not be read"},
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
            line.error = given.empty() ? "an empty argument is not an option"
                                       : "unknown option " + echoed(given);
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
    text.append("\nExit status:\n");
    for (const auto& [status, meaning] : Statuses)
        text.append("  ").append(std::to_string(status)).append("  ").append(meaning).append("\n");
    return text;
}

std::string version() {
    return "mypabu " MYPABU_VERSION "\n";
}

} // namespace desktop
