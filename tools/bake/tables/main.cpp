/*
 * Hands the command line to the shared baker, with BakeTables as the work.
 */
#include "bake/tables/Tables.h"

int main(int argc, char** argv) { return bake::RunBaker(argc, argv, bake::BakeTables); }
