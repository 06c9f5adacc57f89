/*
 * Runs the command line parser on string streams in place of the real output and error streams,
 * then keeps its exit code and both texts for a test to inspect.
 */
#include "ParsedCommandLine.h"

#include <sstream>

ParsedCommandLine::ParsedCommandLine(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    exitCode = line.Parse(arguments, out, err);
    output = out.str();
    errors = err.str();
}
