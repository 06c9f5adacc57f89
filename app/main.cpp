// The pairline command: the game, and its scriptable faces.
#include "CommandLine.h"

int main(int argc, char** argv) {
    return CommandLine::Run(argc, argv);
}
