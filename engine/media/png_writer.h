// PNG files of 32-bit SDL surfaces, 8-bit RGBA, compressed by libdeflate at its fastest level without
// row filters: about eight times faster than zlib's default level, for files about a fifth larger.
// PngRows is the copy of a picture the encoding works on (so the picture can change meanwhile), and a
// PngEncoder keeps its compressor and buffers from one picture to the next.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct libdeflate_compressor;

namespace engine {

// The rows as PNG keeps them before compression: a filter byte (none), then R, G, B, A per pixel.
struct PngRows {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;   // kept, so taking a picture of the same size allocates nothing

    // False with the reason in `error` when the picture cannot be converted.
    bool take(const SDL_Surface& picture, std::string& error);
};

class PngEncoder {
public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Compresses the rows into the file and closes it; false with the reason in `error` (and the file
    // removed) when not all of it lands.
    bool write(const PngRows& rows, std::FILE* file, const std::string& path, std::string& error);

private:
    libdeflate_compressor* compressor_ = nullptr;
    // Kept between pictures and never cleared: only the pages a picture's compressed bytes reach are ever touched.
    std::unique_ptr<std::uint8_t[]> compressed_;
    std::size_t capacity_ = 0;
};

// One picture to one file, at once. False with the reason in `error` when the surface cannot be
// converted or the file cannot be written.
bool writePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine
