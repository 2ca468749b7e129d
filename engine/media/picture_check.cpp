/*
 * Decides whether bytes hold a usable PNG, cheapest test first: signature and header, then the
 * size, then a full decode. The first failure returns its reason, and the decoded pixels are
 * thrown away.
 */
#include "engine/media/picture_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast to unsigned char stops bytes from 0x80 up being sign-extended over the bits already
    // gathered. Bytes 00 00 04 00 give 1024.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

PictureCheck checkPngBytes(const std::string& bytes, int largestSide) {
    // Signature (8), IHDR length and type (8), width and height (8).
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {false, "not a PNG picture"};
    }
    const std::uint32_t width = bigEndian32(bytes, 16);
    const std::uint32_t height = bigEndian32(bytes, 20);
    const auto largest = static_cast<std::uint32_t>(largestSide);
    // Compared as unsigned, so a width with its top bit set counts as huge and not as negative.
    if (width == 0 || height == 0 || width > largest || height > largest) {
        return {false, "a PNG of " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels, beyond " + std::to_string(largestSide)};
    }
    // SDL reads straight from `bytes` without copying, so the string must stay unchanged until the
    // source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = source ? IMG_LoadPNG_RW(source) : nullptr;
    // IMG_LoadPNG_RW leaves the source open, so it is closed here whether or not decoding worked.
    if (source) SDL_RWclose(source);
    if (!decoded) return {false, std::string("a PNG that does not decode: ") + IMG_GetError()};
    SDL_FreeSurface(decoded);
    return {true, {}};
}

}  // namespace engine
