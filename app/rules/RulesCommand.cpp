/*
 * Turns request lines into answer lines until the input ends, or until reading or writing first
 * fails. A malformed or overlong request does not stop the loop: its error text is an ordinary
 * answer, so answers stay matched to requests by position.
 */
#include "RulesCommand.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "LineReader.h"
#include "RulesLimits.h"
#include "RulesRequest.h"

namespace {

int Fail(const char* what, int error) {
    std::fprintf(stderr, "pairline rules: cannot %s: %s\n", what, std::strerror(error));
    return 1;
}

}  // namespace

int RulesCommand::Run(int inputFd, std::FILE* output) {
    LineReader reader(inputFd, RulesLimits::lineBytes, [output] { std::fflush(output); });
    // Built once before the loop, because the text is the same for each overlong line.
    const std::string tooLong = RulesRequest::Error(
        "line longer than " + std::to_string(RulesLimits::lineBytes) + " bytes");
    std::string line;
    for (;;) {
        const LineReader::Result result = reader.Next(line);
        if (result == LineReader::Result::End) {
            break;
        }
        if (result == LineReader::Result::Failed) {
            return Fail("read the requests", reader.Error());
        }
        const std::string answer =
            result == LineReader::Result::TooLong ? tooLong : RulesRequest::Answer(line);
        std::fwrite(answer.data(), 1, answer.size(), output);
        std::fputc('\n', output);
        if (std::ferror(output)) {
            return Fail("write the answers", errno);
        }
    }
    // The last answers may still be in the stream's buffer, so a write error can first show here.
    if (std::fflush(output) != 0) {
        return Fail("write the answers", errno);
    }
    return 0;
}
