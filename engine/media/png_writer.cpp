/*
 * Builds a complete PNG in memory and only then writes it to disk. writePng() brings the surface
 * to a known byte order, encode() lays out the rows, compresses them and wraps them in chunks, and
 * the finished bytes go out in one write. Errors travel back through the `error` string with a
 * false result.
 */
#include "engine/media/png_writer.h"

#include <SDL.h>
#include <libdeflate.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// The fastest level: screenshots are written while a run goes on, and our flat art compresses well.
constexpr int kCompressionLevel = 1;

// Highest byte first, as PNG stores its numbers: 800 becomes 00 00 03 20.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: length, type, data and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    // The length counts the data alone, without the type or the CRC.
    putBigEndian(out, static_cast<std::uint32_t>(size));
    // Kept as an index, because the inserts below may move the vector's memory.
    const std::size_t typeAt = out.size();
    // Four characters only: the fifth element of the array is the literal's terminating zero.
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    // The extra 4 covers the type, which the CRC includes; the length field before it stays out.
    putBigEndian(out, libdeflate_crc32(0, out.data() + typeAt, size + 4));
}

// Rows as PNG keeps them before compression: a filter byte (none) and R, G, B, A per pixel.
std::vector<std::uint8_t> filteredRows(const SDL_Surface& rgba, bool bgra) {
    const std::size_t rowBytes = static_cast<std::size_t>(rgba.w) * 4;
    // One extra byte per row holds the filter type: 100 x 50 pixels make 50 rows of 401 bytes,
    // 20050 in all.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(rgba.h) * (rowBytes + 1));
    std::uint8_t* out = rows.data();
    for (int y = 0; y < rgba.h; ++y) {
        // Rows are found by the pitch, which may exceed width times 4 when SDL pads them; the
        // padding is not copied.
        const auto* in = static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        *out++ = 0;
        if (!bgra) {
            std::memcpy(out, in, rowBytes);
        } else {
            // Swaps the first and third byte of each pixel: B, G, R, A of 10, 20, 30, 255 becomes
            // 30, 20, 10, 255.
            for (std::size_t x = 0; x < rowBytes; x += 4) {
                out[x] = in[x + 2];
                out[x + 1] = in[x + 1];
                out[x + 2] = in[x];
                out[x + 3] = in[x + 3];
            }
        }
        out += rowBytes;
    }
    return rows;
}

bool encode(const SDL_Surface& rgba, bool bgra, std::vector<std::uint8_t>& file, std::string& error) {
    const std::vector<std::uint8_t> rows = filteredRows(rgba, bgra);
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kCompressionLevel);
    if (!compressor) {
        error = "cannot start the compressor";
        return false;
    }
    // Sized for the worst case; the result is usually shorter, so only its first `size` bytes go
    // into IDAT.
    std::vector<std::uint8_t> compressed(libdeflate_zlib_compress_bound(compressor, rows.size()));
    const std::size_t size =
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size());
    // Freed before the result is tested, so the failure return does not leak it.
    libdeflate_free_compressor(compressor);
    if (size == 0) {
        error = "cannot compress the picture";
        return false;
    }
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.assign(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    // Width, height and the five bytes below make up the 13 bytes of IHDR, which must be the first
    // chunk.
    putBigEndian(header, static_cast<std::uint32_t>(rgba.w));
    putBigEndian(header, static_cast<std::uint32_t>(rgba.h));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", compressed.data(), size);
    putChunk(file, "IEND", nullptr, 0);
    return true;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    error.clear();
    // RGBA32 is the byte order R, G, B, A on every machine: the PNG's own; BGRA32 only needs a swap.
    const Uint32 format = surface->format->format;
    const bool bgra = format == SDL_PIXELFORMAT_BGRA32;
    // Both accepted formats are read in place; other formats are converted into a new surface,
    // which this function owns.
    SDL_Surface* rgba = format == SDL_PIXELFORMAT_RGBA32 || bgra
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    std::vector<std::uint8_t> bytes;
    bool ok = encode(*rgba, bgra && rgba == surface, bytes, error);
    // Frees only the converted copy; the caller's surface stays the caller's.
    if (rgba != surface) SDL_FreeSurface(rgba);
    if (!ok) return false;
    // Opened only after encoding succeeded, since "wb" empties an existing file.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open the file for writing";
        return false;
    }
    ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose writes out what is still buffered, so it can fail even after a full fwrite. It stands
    // left of && so that the file is closed in either case.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        error = "cannot write the whole file";
        // Removes the partial file, so a broken picture is not left under this name.
        std::remove(path.c_str());
    }
    return ok;
}

}  // namespace engine
