#include "engine/media/png_writer.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message ? message : "libpng error";
    std::longjmp(png_jmpbuf(png), 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Everything libpng touches lives in the caller, so its error jump skips no destructor.
// `bgra`: the rows hold B, G, R, A bytes (ARGB8888 on a little-endian machine), swapped while written.
bool encode(FILE* file, const SDL_Surface* rgba, bool bgra, std::vector<png_bytep>& rows, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    if (!png) {
        error = "cannot start libpng";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (error.empty()) error = "cannot start libpng";
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (bgra) png_set_bgr(png);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    error.clear();
    // RGBA32 is the byte order R, G, B, A on every machine: the PNG's own; BGRA32 only needs a swap.
    const Uint32 format = surface->format->format;
    const bool bgra = format == SDL_PIXELFORMAT_BGRA32;
    SDL_Surface* rgba = format == SDL_PIXELFORMAT_RGBA32 || bgra
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    }
    bool ok = false;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        ok = encode(file, rgba, bgra, rows, error);
        if (std::fclose(file) != 0 && ok) {
            error = "cannot finish writing the file";
            ok = false;
        }
    } else {
        error = "cannot open the file for writing";
    }
    if (rgba != surface) SDL_FreeSurface(rgba);
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace engine
