/*
 * Turns an SDL surface into a PNG file in two steps. PngRows::take copies the pixels into the byte
 * layout PNG compresses, independent of the surface from then on; PngEncoder::write deflates those
 * bytes and writes the signature and the IHDR, IDAT and IEND chunks. An encoder keeps its
 * compressor and output buffer between pictures, while writePng does the whole job once with a
 * temporary one.
 */
#include "engine/media/png_writer.h"

#include <SDL.h>
#include <libdeflate.h>

#include <cstring>

namespace engine {
namespace {

// The fastest level: screenshots are written while a run goes on, and our flat art compresses well.
constexpr int kCompressionLevel = 1;

void putBigEndian(std::uint8_t* out, std::uint32_t value) {
    // The shifts run 24, 16, 8, 0, so 13 becomes the bytes 0, 0, 0, 13.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// One chunk: length, type, data and the CRC of type and data.
bool putChunk(std::FILE* file, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    putBigEndian(head, static_cast<std::uint32_t>(size));
    // Four bytes, leaving out the string's closing zero, which is not part of a chunk type.
    std::memcpy(head + 4, type, 4);
    std::uint8_t crc[4];
    // libdeflate answers 0 for no data at all, not the CRC it was given.
    const std::uint32_t typeCrc = libdeflate_crc32(0, head + 4, 4);
    putBigEndian(crc, size == 0 ? typeCrc : libdeflate_crc32(typeCrc, data, size));
    return std::fwrite(head, 1, sizeof head, file) == sizeof head && (size == 0 || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(crc, 1, sizeof crc, file) == sizeof crc;
}

}  // namespace

bool PngRows::take(const SDL_Surface& picture, std::string& error) {
    // RGBA32 is the byte order R, G, B, A on every machine: the PNG's own; BGRA32 only needs a swap.
    const Uint32 format = picture.format->format;
    const bool bgra = format == SDL_PIXELFORMAT_BGRA32;
    SDL_Surface* converted = nullptr;
    if (format != SDL_PIXELFORMAT_RGBA32 && !bgra) {
        converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGBA32, 0);
        if (!converted) {
            error = SDL_GetError();
            return false;
        }
    }
    const SDL_Surface& rgba = converted ? *converted : picture;
    width = rgba.w;
    height = rgba.h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba.w) * 4;
    // Each row has one extra leading byte for its PNG filter type, 0 meaning unfiltered: a picture
    // 2 wide and 3 high takes 3 * (8 + 1) = 27 bytes.
    bytes.resize(static_cast<std::size_t>(rgba.h) * (rowBytes + 1));
    std::uint8_t* out = bytes.data();
    for (int y = 0; y < rgba.h; ++y) {
        // Rows are found by pitch, since a surface may pad them; the padding is not copied.
        const auto* in = static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        *out++ = 0;
        if (!bgra || converted) {
            std::memcpy(out, in, rowBytes);
        } else {
            for (std::size_t x = 0; x < rowBytes; x += 4) {
                out[x] = in[x + 2];
                out[x + 1] = in[x + 1];
                out[x + 2] = in[x];
                out[x + 3] = in[x + 3];
            }
        }
        out += rowBytes;
    }
    if (converted) SDL_FreeSurface(converted);
    return true;
}

PngEncoder::PngEncoder() : compressor_(libdeflate_alloc_compressor(kCompressionLevel)) {}

PngEncoder::~PngEncoder() {
    if (compressor_) libdeflate_free_compressor(compressor_);
}

// Takes over `file` and closes it on every path, including when there is no compressor, so the
// caller must not close it again. `path` must name that same file, because it is removed on
// failure.
bool PngEncoder::write(const PngRows& rows, std::FILE* file, const std::string& path, std::string& error) {
    bool ok = compressor_ != nullptr;
    std::size_t size = 0;
    if (!ok) {
        error = "cannot start the compressor";
    } else {
        // The bound is the worst case for this input, so compression cannot fail for lack of room.
        const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, rows.bytes.size());
        if (bound > capacity_) {
            // The buffer only ever grows, so writing pictures of similar size in a row allocates
            // once.
            compressed_.reset(new std::uint8_t[bound]);
            capacity_ = bound;
        }
        size = libdeflate_zlib_compress(compressor_, rows.bytes.data(), rows.bytes.size(), compressed_.get(), capacity_);
        ok = size > 0;
        if (!ok) error = "cannot compress the picture";
    }
    if (ok) {
        static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        std::uint8_t header[13];
        putBigEndian(header, static_cast<std::uint32_t>(rows.width));
        putBigEndian(header + 4, static_cast<std::uint32_t>(rows.height));
        const std::uint8_t rest[5] = {8, 6, 0, 0, 0};   // 8 bits, RGBA, deflate, adaptive filters, no interlace
        std::memcpy(header + 8, rest, sizeof rest);
        ok = std::fwrite(kSignature, 1, sizeof kSignature, file) == sizeof kSignature &&
             putChunk(file, "IHDR", header, sizeof header) && putChunk(file, "IDAT", compressed_.get(), size) &&
             putChunk(file, "IEND", nullptr, 0);
        if (!ok) error = "cannot write the whole file";
    }
    // Closing flushes what stdio still buffers, so a full disk may show only here. The close comes
    // first in the test so that it happens after an earlier failure too, whose message is then
    // kept.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = "cannot write the whole file";
    }
    if (!ok) std::remove(path.c_str());
    return ok;
}

bool writePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    error.clear();
    PngRows rows;
    // Done before the file is opened, so a failed conversion leaves an existing file at `path`
    // untouched.
    if (!rows.take(*surface, error)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open the file for writing";
        return false;
    }
    return PngEncoder().write(rows, file, path, error);
}

}  // namespace engine
