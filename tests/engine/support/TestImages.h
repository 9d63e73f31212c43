/*
 * Turns plain descriptions of pictures into the bytes of PNG and TIFF files. A test fills a
 * PngPicture or TiffPicture and passes it to encodePng or encodeTiff, which pack the samples to
 * the file's bit depth and let the library write into a string through callbacks. The small
 * helpers at the end build single PNG chunks by hand, for files that the library itself would not
 * write, and pick 16-bit samples with a predictable 8-bit value.
 */
#pragma once

// Image files made in memory by the tests, through libpng and libtiff directly (not through the engine's writer),
// so a decoder fault cannot hide behind the same fault in the encoder. Header-only: other areas' tests use it too.

#include <png.h>
#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine_test {

/// A PNG of any colour type and bit depth. Samples: one value a channel, row by row, at the file's bit depth.
struct PngPicture {
    int width = 1, height = 1;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int depth = 8;
    bool interlaced = false;
    // Must hold at least width * height * channels values, also for interlaced files; encodePng
    // reads them with at(), which throws if there are too few.
    std::vector<uint16_t> samples;
    std::vector<png_color> palette;
    // Alpha by palette index, starting at 0. It may be shorter than the palette: PNG treats the
    // remaining colours as opaque.
    std::vector<png_byte> paletteAlpha;
    // When set, pixels whose samples equal key are transparent. PNG allows this for grey and RGB
    // pictures without an alpha channel.
    bool hasKey = false;
    png_color_16 key{};
};

// Samples a pixel takes in the file. A palette pixel counts as one, since it stores just an index.
inline int pngChannels(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
        return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    default:
        return 4;
    }
}

// The io pointer is the output string that encodePng registered, so the file grows in memory as
// libpng emits it.
inline void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// libpng does not allow its error handler to return, so the message leaves as an exception.
inline void failPngWrite(png_structp, png_const_charp message) {
    throw std::runtime_error(message);
}

inline std::string encodePng(const PngPicture& picture) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &failPngWrite, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, &appendPngBytes, nullptr);
    // Out-of-range palette indices are written on purpose by some tests.
    png_set_check_for_invalid_index(png, 0);
    png_set_IHDR(png, info, picture.width, picture.height, picture.depth, picture.colorType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty())
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    if (!picture.paletteAlpha.empty())
        png_set_tRNS(png, info, picture.paletteAlpha.data(), static_cast<int>(picture.paletteAlpha.size()), nullptr);
    // A colour key shares the tRNS chunk with the palette alpha, but is passed through the last
    // argument instead of the table.
    if (picture.hasKey) png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16p>(&picture.key));
    png_write_info(png, info);

    const int channels = pngChannels(picture.colorType);
    const size_t perRow = static_cast<size_t>(picture.width) * channels;
    // Rounds up to whole bytes: 9 samples of 1 bit need (9 + 7) / 8 = 2 bytes.
    const size_t rowBytes = (perRow * picture.depth + 7) / 8;
    // The rows start as zeros, which the packing of small depths relies on because it ORs its bits
    // in.
    std::vector<std::vector<png_byte>> rows(picture.height, std::vector<png_byte>(rowBytes));
    for (int y = 0; y < picture.height; ++y) {
        for (size_t i = 0; i < perRow; ++i) {
            uint16_t v = picture.samples.at(y * perRow + i);
            png_byte* row = rows[y].data();
            if (picture.depth == 16) {
                // PNG stores 16-bit samples with the high byte first.
                row[i * 2] = static_cast<png_byte>(v >> 8);
                row[i * 2 + 1] = static_cast<png_byte>(v);
            } else if (picture.depth == 8) {
                row[i] = static_cast<png_byte>(v);
            } else {
                // Small samples fill a byte from its top bits down. At depth 2, sample 1 starts at
                // bit 2 and is shifted by 8 - 2 - 2 = 4, so a value of 3 becomes 0x30. A value
                // wider than the depth would spill into its neighbour.
                size_t bit = i * picture.depth;
                row[bit / 8] |= static_cast<png_byte>(v << (8 - picture.depth - bit % 8));
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    // With this, libpng picks the pixels of each Adam7 pass out of the full rows, so the rows are
    // prepared the same way with or without interlacing.
    png_set_interlace_handling(png);
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

/// A TIFF through libtiff. Samples: one value a channel, row by row, at the bit depth (8 or 16).
struct TiffPicture {
    int width = 1, height = 1;
    uint16_t channels = 3;
    uint16_t depth = 8;
    uint16_t photometric = PHOTOMETRIC_RGB;
    uint16_t compression = COMPRESSION_NONE;
    /// The fourth channel (or the second of grey) is alpha, unassociated.
    bool alpha = false;
    /// 16 x 16 tiles instead of strips.
    bool tiled = false;
    /// Written as the orientation tag; the samples are stored in file order.
    uint16_t orientation = ORIENTATION_TOPLEFT;
    std::vector<uint16_t> samples;
    /// Palette images: 16-bit colour map, 1 << depth entries each.
    std::vector<uint16_t> red, green, blue;
};

// An in-memory file for libtiff's callbacks: the content and the current read and write position.
struct TiffMemory {
    std::string bytes;
    uint64_t pos = 0;
};

inline tmsize_t tiffMemoryRead(thandle_t h, void* buffer, tmsize_t size) {
    auto* m = static_cast<TiffMemory*>(h);
    // The position can lie past the end after a seek; that reads as end of file, and a read across
    // the end is cut short.
    if (m->pos >= m->bytes.size()) return 0;
    size_t n = std::min<size_t>(static_cast<size_t>(size), m->bytes.size() - m->pos);
    std::memcpy(buffer, m->bytes.data() + m->pos, n);
    m->pos += n;
    return static_cast<tmsize_t>(n);
}
inline tmsize_t tiffMemoryWrite(thandle_t h, void* buffer, tmsize_t size) {
    auto* m = static_cast<TiffMemory*>(h);
    // Writing past the end grows the file, and resize fills a gap left by a seek with zeros.
    // Writing inside it overwrites, as libtiff does when it goes back to patch offsets.
    if (m->bytes.size() < m->pos + size) m->bytes.resize(m->pos + size);
    std::memcpy(&m->bytes[m->pos], buffer, static_cast<size_t>(size));
    m->pos += size;
    return size;
}
inline toff_t tiffMemorySeek(thandle_t h, toff_t offset, int whence) {
    auto* m = static_cast<TiffMemory*>(h);
    // offset is unsigned, so a negative step arrives as a huge number and the addition wraps round
    // to the right position.
    m->pos = (whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->bytes.size() : 0) + offset;
    return m->pos;
}
// Nothing to release: the TiffMemory belongs to encodeTiff.
inline int tiffMemoryClose(thandle_t) {
    return 0;
}
inline toff_t tiffMemorySize(thandle_t h) {
    return static_cast<TiffMemory*>(h)->bytes.size();
}
// Zero says that mapping is unavailable, so libtiff uses the read callback.
inline int tiffMemoryMap(thandle_t, void**, toff_t*) {
    return 0;
}
inline void tiffMemoryUnmap(thandle_t, void*, toff_t) {}

inline std::string encodeTiff(const TiffPicture& picture) {
    TiffMemory memory;
    TIFF* tiff = TIFFClientOpen("test.tif", "wm", &memory, &tiffMemoryRead, &tiffMemoryWrite, &tiffMemorySeek,
                                &tiffMemoryClose, &tiffMemorySize, &tiffMemoryMap, &tiffMemoryUnmap);
    if (!tiff) throw std::runtime_error("TIFFClientOpen failed");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, picture.channels);
    // Must be set before the colour map, whose length libtiff works out as 1 << depth entries for
    // each colour.
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, picture.depth);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, picture.photometric);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, picture.compression);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, picture.orientation);
    if (picture.alpha) {
        // The count of channels is already set at this point; libtiff checks the number of extra
        // samples against it.
        uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    if (picture.photometric == PHOTOMETRIC_PALETTE)
        TIFFSetField(tiff, TIFFTAG_COLORMAP, picture.red.data(), picture.green.data(), picture.blue.data());
    const size_t perRow = static_cast<size_t>(picture.width) * picture.channels;
    const size_t sampleBytes = picture.depth / 8;
    // Stores one sample at index at, counted in samples and not bytes. 16-bit values go in host
    // byte order, which is what libtiff expects from its callers.
    auto put = [&](std::vector<unsigned char>& out, size_t at, uint16_t v) {
        if (sampleBytes == 2)
            std::memcpy(&out[at * 2], &v, 2);
        else
            out[at] = static_cast<unsigned char>(v);
    };
    if (picture.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
        for (int ty = 0; ty < picture.height; ty += 16) {
            for (int tx = 0; tx < picture.width; tx += 16) {
                // A tile is written at full size even at the right and bottom edges; the part
                // outside the picture stays zero. A 21 x 18 picture takes four tiles, three of
                // them partly filled.
                std::vector<unsigned char> tile(16 * 16 * picture.channels * sampleBytes);
                for (int y = 0; y < 16 && ty + y < picture.height; ++y)
                    for (int x = 0; x < 16 && tx + x < picture.width; ++x)
                        for (int c = 0; c < picture.channels; ++c)
                            put(tile, (y * 16 + x) * picture.channels + c,
                                picture.samples.at((ty + y) * perRow + (tx + x) * picture.channels + c));
                TIFFWriteTile(tiff, tile.data(), tx, ty, 0, 0);
            }
        }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 2);
        for (int y = 0; y < picture.height; ++y) {
            std::vector<unsigned char> row(perRow * sampleBytes);
            for (size_t i = 0; i < perRow; ++i)
                put(row, i, picture.samples.at(y * perRow + i));
            TIFFWriteScanline(tiff, row.data(), y, 0);
        }
    }
    // Closing writes out the pending data and the directory, so the bytes are complete only after
    // this.
    TIFFClose(tiff);
    return memory.bytes;
}

/// A 16-bit value that any rounding of v * 255 / 65535 turns into the 8-bit value k.
inline uint16_t wide(unsigned k) {
    // The added 0 to 66 is about a quarter of the step of 257, so truncating and rounding to
    // nearest agree: k = 3 gives 771 + 33 = 804, and 804 / 257 is 3.13. 255 is set apart because
    // adding anything to 65535 would overflow.
    return static_cast<uint16_t>(k >= 255 ? 65535 : k * 257 + k % 7 * 11);
}

/// Big-endian 32 bits, as PNG chunks store their lengths and CRCs.
inline std::string bigEndian32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

/// One PNG chunk with its correct CRC.
inline std::string pngChunk(const std::string& type, const std::string& data) {
    // The CRC covers the type and the data but not the length, and the length counts the data
    // alone. An empty chunk therefore takes 12 bytes.
    std::string body = type + data;
    uint32_t crc =
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return bigEndian32(static_cast<uint32_t>(data.size())) + body + bigEndian32(crc);
}

} // namespace engine_test
