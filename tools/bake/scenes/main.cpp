/*
 * Runs BakeScenes through RunBaker, whose result becomes the exit code.
 */
#include "bake/scenes/SceneBaker.h"

int main(int argc, char** argv) { return bake::RunBaker(argc, argv, bake::BakeScenes); }
