// The pairline command: the game, and its scriptable faces.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("pairline");
    return 0;
}
