/*
 * Decodes PNG bytes held in memory to straight-alpha RGBA and encodes 8-bit RGB or RGBA rows to
 * PNG bytes, using libpng with its own read, write and error callbacks. Decoding runs in two
 * stages, header then rows, and the pixel buffer is allocated between them, once the size has
 * passed the limits. Each stage sets its own jump point, so a libpng error returns there as false,
 * with the text left in the shared read state. Palette images are read as indices and expanded
 * afterwards, so that an index can be checked against the real palette size.
 */
#include "engine/textures/PngCodec.h"

#include "engine/base/Log.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// libpng leaves by longjmp, so everything alive across a libpng call below is a plain C type; the vectors live
// in the callers of the stages.
struct ReadState {
    // The data and the label are borrowed from the caller of decode and must outlive the read.
    const unsigned char* data;
    size_t size;
    // Stays at or below size, so size - pos cannot wrap around.
    size_t pos;
    const char* label;
    char message[200];
};

// Carries what the second stage and the palette expansion need once the header stage has returned.
// The palette is a copy, so expanding it does not depend on libpng's own storage.
struct Header {
    png_uint_32 width;
    png_uint_32 height;
    int colorType;
    bool palette;
    bool hasAlpha;
    size_t rowBytes;
    int paletteSize;
    png_color colors[256];
    png_byte alphas[256];
};

// libpng requires that an error handler does not return. The text is copied first, cut to the
// buffer if need be, because the jump abandons the stack frames it may live in.
void onError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

// Returning lets libpng carry on, so a warning does not reject the file.
void onWarning(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    log("IMAGE: [%s] %s", state->label, message);
}

// Stands in for file reading. A request for more than is left ends the decode, as png_error does
// not return, so the copy cannot run past the data.
void readBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    if (length > state->size - state->pos) png_error(png, "truncated");
    std::memcpy(out, state->data + state->pos, length);
    state->pos += length;
}

// Frees the libpng structures on every way out of decode, including when creating either of them
// failed.
struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Reads the chunks up to the first IDAT and sets up the output: one index byte a pixel for a palette image,
// 8-bit RGBA for everything else.
bool readHeader(png_structp png, png_infop info, Header* header, bool* tooLarge) {
    // A libpng error in this stage lands here. The jump point is valid only while this function is
    // running, which is why readRows sets a new one.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    int depth = 0, interlace = 0;
    png_get_IHDR(png, info, &header->width, &header->height, &depth, &header->colorType, &interlace, nullptr, nullptr);
    if (!withinImageLimits(header->width, header->height)) {
        *tooLarge = true;
        return false;
    }
    header->palette = header->colorType == PNG_COLOR_TYPE_PALETTE;
    // A tRNS chunk gives a palette image one alpha per entry, and a gray or RGB image a single
    // colour that is fully transparent.
    bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    header->hasAlpha = (header->colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparentColour;
    if (header->palette) {
        png_colorp colors = nullptr;
        int count = 0;
        if (!png_get_PLTE(png, info, &colors, &count) || count <= 0 || count > 256) png_error(png, "no palette");
        header->paletteSize = count;
        std::memcpy(header->colors, colors, sizeof(png_color) * static_cast<size_t>(count));
        // tRNS may list fewer entries than the palette, and the rest are opaque. With 4 colours
        // and 1 listed alpha, entries 1 to 3 keep 255.
        std::memset(header->alphas, 0xff, sizeof header->alphas);
        png_bytep alphas = nullptr;
        int alphaCount = 0;
        if (transparentColour && png_get_tRNS(png, info, &alphas, &alphaCount, nullptr) && alphas)
            std::memcpy(header->alphas, alphas, static_cast<size_t>(alphaCount < 256 ? alphaCount : 256));
        // Spreads 1, 2 and 4-bit indices to one byte each without changing their values.
        png_set_packing(png);
    } else {
        // Together these steps bring every other colour type to four 8-bit channels: deep samples
        // are scaled down, small gray ones stretched (a 1-bit 1 becomes 255), gray is repeated
        // into three channels, and an image without transparency gets a constant 255.
        if (depth == 16) png_set_scale_16(png);
        if (header->colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (transparentColour) png_set_tRNS_to_alpha(png);
        if ((header->colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
        if (!header->hasAlpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    // Must follow all the transformations above, because the row size read next has to describe
    // the converted output.
    png_read_update_info(png, info);
    header->rowBytes = png_get_rowbytes(png, info);
    // The buffer and the row pointers are built from this size. A 100-pixel row must be 100 bytes
    // of indices or 400 bytes of RGBA.
    if (header->rowBytes != static_cast<size_t>(header->width) * (header->palette ? 1 : 4))
        png_error(png, "unexpected row layout");
    return true;
}

// Reads every pass of the pixels, then the chunks after them up to IEND.
bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    // Reading on to the end makes a file that is cut or damaged after its last pixel fail as well.
    png_read_end(png, info);
    return true;
}

struct WriteState {
    std::vector<unsigned char>* out;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    state->out->insert(state->out->end(), data, data + length);
}

// libpng would fall back to its own flush, which expects a FILE, if it were given no function
// here.
void flushNothing(png_structp) {}

void onWriteError(png_structp png, png_const_charp message) {
    log("IMAGE: PNG encoder: %s", message);
    png_longjmp(png, 1);
}

void onWriteWarning(png_structp, png_const_charp message) {
    log("IMAGE: PNG encoder: %s", message);
}

struct Writer {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Writer() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// The rows must be tightly packed 8-bit samples matching channels. A libpng error comes back here
// as false after onWriteError has logged it.
bool writeImage(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, int channels, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

} // namespace

bool PngCodec::decode(const unsigned char* data, size_t size, const std::string& label, DecodedImage& out,
                      std::string& reason) {
    // Declared before the reader so that it is destroyed after it, since libpng keeps a pointer to
    // this state.
    ReadState state{data, size, 0, label.c_str(), {0}};
    Reader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, &onError, &onWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.info) {
        reason = "out of memory";
        return false;
    }
    png_set_read_fn(reader.png, &state, &readBytes);
    // A damaged byte in any chunk, critical or not, makes the file unusable.
    png_set_crc_action(reader.png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    // Indices are checked below, pixel by pixel, against the palette.
    png_set_check_for_invalid_index(reader.png, 0);

    Header header{};
    bool tooLarge = false;
    if (!readHeader(reader.png, reader.info, &header, &tooLarge)) {
        reason = tooLarge ? "too large" : state.message;
        return false;
    }
    // At most 64 MiB, because the header stage has already applied the size limits.
    std::vector<unsigned char> pixels(header.rowBytes * header.height);
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y)
        rows[y] = pixels.data() + header.rowBytes * y;
    if (!readRows(reader.png, reader.info, rows.data())) {
        reason = state.message;
        return false;
    }

    out.width = static_cast<int>(header.width);
    out.height = static_cast<int>(header.height);
    out.premultiplied = false;
    out.hasAlpha = header.hasAlpha;
    if (!header.palette) {
        out.rgba = std::move(pixels);
        return true;
    }
    // Each index byte becomes four colour bytes. In a 2-bit image with 3 palette entries, index 3
    // can occur and is refused; the half-filled pixels are then cleared.
    out.rgba.resize(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        unsigned index = pixels[i];
        if (index >= static_cast<unsigned>(header.paletteSize)) {
            reason = "palette index past the palette";
            out.rgba.clear();
            return false;
        }
        unsigned char* p = &out.rgba[i * 4];
        p[0] = header.colors[index].red;
        p[1] = header.colors[index].green;
        p[2] = header.colors[index].blue;
        p[3] = header.alphas[index];
    }
    return true;
}

// Replaces what out held. After a failure it may contain the part of the file written so far, so
// the result must be checked before it is used.
bool PngCodec::encode(const unsigned char* pixels, int width, int height, int channels,
                      std::vector<unsigned char>& out) {
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
    out.clear();
    WriteState state{&out};
    Writer writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &onWriteError, &onWriteWarning);
    if (writer.png) writer.info = png_create_info_struct(writer.png);
    if (!writer.info) return false;
    png_set_write_fn(writer.png, &state, &writeBytes, &flushNothing);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    // The cast only satisfies libpng's signature; writing does not change the caller's pixels.
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(pixels + stride * static_cast<size_t>(y));
    return writeImage(writer.png, writer.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                      channels, rows.data()) &&
           !out.empty();
}

} // namespace engine
