#pragma once

#include <string>

#include "engine/render/Image.h"

/// The picture in a file of its own, from the first `channels` of every pixel's bytes: 1 is grey, 2 grey and alpha.
std::string EncodeJpeg(const engine::Image& picture, int channels = 4);
std::string EncodePng(const engine::Image& picture, int channels);

/// A small JPEG whose header claims `side` by `side`: decoding it makes up the pixels its few bytes lack.
std::string JpegClaiming(int side);
