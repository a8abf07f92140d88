/*
 * Runs the sound bake through the command line that bakers share.
 */
#include "bake/sounds/Sounds.h"

int main(int argc, char** argv) { return bake::RunBaker(argc, argv, bake::sounds::BakeAll); }
