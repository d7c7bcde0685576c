#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::printf("Vantrel Schedule: the application shell is not built yet; only the libraries and their tests exist.\n");
    return 0;
}
