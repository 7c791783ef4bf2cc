// grabwell-cli: the picture engine for scripted use.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "render") != 0) {
        std::fprintf(stderr, "usage: grabwell-cli render IN OUT [options]\n");
        return 2;
    }
    std::fprintf(stderr, "grabwell-cli: render is not available yet\n");
    return 2;
}
