#include <cstdio>

int main(int argc, char** argv)
{
    std::fprintf(stderr, "Zafirel: the viewer is not built yet; only the platform layer and the atlas writer exist.\n");
    return 1;
}
