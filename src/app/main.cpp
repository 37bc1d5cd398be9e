// Entry point: the host parses the options, opens the window and runs the scenes.
#include <cstdio>

int main() {
    std::puts("Zandrel");
    return 0;
}
