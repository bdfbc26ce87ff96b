#include <cstdio>
#include "engine/Engine.h"
int main() { std::printf("herocity engine %d\n", engine_boot::Version()); return 0; }
