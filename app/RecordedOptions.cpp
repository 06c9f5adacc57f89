/*
 * Writes and reads back the options line of a script. Comment and Read share kMark, so the two
 * stay in step, and Read gathers arguments from matching lines anywhere in the file.
 */
#include "RecordedOptions.h"

#include <sstream>
#include <string_view>

#include "ScriptText.h"

namespace {

constexpr std::string_view kMark = "options:";

}  // namespace

std::string RecordedOptions::Comment(const std::vector<std::string>& arguments) {
    std::string line(kMark);
    for (const std::string& argument : arguments) {
        line += " " + argument;
    }
    return line;
}

std::vector<std::string> RecordedOptions::Read(const std::string& file) {
    std::vector<std::string> arguments;
    const engine::SmallFile read = ScriptText::Read(file);
    if (read.status != engine::SmallFile::Status::Read) {
        return arguments;
    }
    std::istringstream script(read.text);
    // Comment leaves out the "# ", so it is added here; the line must begin with it exactly.
    const std::string prefix = "# " + std::string(kMark);
    for (std::string line; std::getline(script, line);) {
        if (!line.starts_with(prefix)) {
            continue;
        }
        std::istringstream words(line.substr(prefix.size()));
        // "# options: --seed 7" yields two arguments, "--seed" and "7".
        for (std::string word; words >> word;) {
            arguments.push_back(word);
        }
    }
    return arguments;
}
