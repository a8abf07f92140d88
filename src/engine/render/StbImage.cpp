// The picture decoder, built with the game rather than taken from the system's library. Its memory starts zeroed:
// a damaged JPEG may use a code table that it never defines, which must then be empty rather than old bytes. And it
// reads only the two formats that the game takes.
#include <cstdlib>

#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(block, size) std::realloc(block, size)
#define STBI_FREE(block) std::free(block)
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
