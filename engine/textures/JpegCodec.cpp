#include "engine/textures/JpegCodec.h"

#include "engine/textures/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace engine {

namespace {

// A progressive file can ask for any number of scans, each a pass over the whole picture; real ones use ten or so.
constexpr int kMaxScans = 500;

// libjpeg leaves by longjmp, so everything alive across a libjpeg call below is a plain C type; the vectors live
// in the callers of the stages.
struct ErrorState {
    // First member: libjpeg hands back its address as cinfo->err.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void fail(j_common_ptr cinfo) {
    auto* state = reinterpret_cast<ErrorState*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, state->message);
    std::longjmp(state->jump, 1);
}

void onError(j_common_ptr cinfo) {
    fail(cinfo);
}

// Level -1 is a warning about the data; other levels are trace messages. Apart from notes on metadata, a warning
// means pixels were made up (a cut file, a bad Huffman code), so it ends the decode.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    int code = cinfo->err->msg_code;
    if (code == JWRN_ADOBE_XFORM || code == JWRN_JFIF_MAJOR || code == JWRN_BOGUS_ICC) return;
    fail(cinfo);
}

void onProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxScans) return;
    auto* state = reinterpret_cast<ErrorState*>(cinfo->err);
    std::snprintf(state->message, sizeof state->message, "more than %d scans", kMaxScans);
    std::longjmp(state->jump, 1);
}

void setUpErrors(ErrorState* state) {
    jpeg_std_error(&state->manager);
    state->manager.error_exit = &onError;
    state->manager.emit_message = &onMessage;
    state->message[0] = 0;
}

struct Decompressor {
    jpeg_decompress_struct cinfo{};
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
};

// Reads the markers up to the first scan, checks the size, then starts the decoder (which allocates).
bool readHeader(jpeg_decompress_struct* cinfo, ErrorState* errors, jpeg_progress_mgr* progress,
                const unsigned char* data, size_t size, bool* tooLarge) {
    if (setjmp(errors->jump)) return false;
    jpeg_create_decompress(cinfo);
    cinfo->progress = progress;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    if (!withinImageLimits(cinfo->image_width, cinfo->image_height)) {
        *tooLarge = true;
        return false;
    }
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        cinfo->out_color_space = JCS_EXT_RGBA;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo->out_color_space = JCS_CMYK;
        break;
    default:
        std::snprintf(errors->message, sizeof errors->message, "unsupported colour space");
        return false;
    }
    // Progressive files keep every coefficient of the picture; that much and no more.
    cinfo->mem->max_memory_to_use = 2 * static_cast<long>(Image::kMaxBytes);
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 4) {
        std::snprintf(errors->message, sizeof errors->message, "unexpected output layout");
        return false;
    }
    return true;
}

bool readRows(jpeg_decompress_struct* cinfo, ErrorState* errors, unsigned char* pixels, size_t stride) {
    if (setjmp(errors->jump)) return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = pixels + stride * cinfo->output_scanline;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            std::snprintf(errors->message, sizeof errors->message, "no more rows");
            return false;
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// CMYK (Adobe files store it inverted) to opaque RGB, in place.
void cmykToRgba(unsigned char* pixels, size_t count, bool inverted) {
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = pixels + i * 4;
        unsigned k = inverted ? p[3] : 255u - p[3];
        for (int c = 0; c < 3; ++c) {
            unsigned ink = inverted ? p[c] : 255u - p[c];
            p[c] = static_cast<unsigned char>((ink * k + 127) / 255);
        }
        p[3] = 255;
    }
}

struct Compressor {
    jpeg_compress_struct cinfo{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Compressor() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

bool writeImage(Compressor* out, ErrorState* errors, const unsigned char* pixels, int width, int height, int channels,
                int quality) {
    jpeg_compress_struct* cinfo = &out->cinfo;
    if (setjmp(errors->jump)) return false;
    jpeg_create_compress(cinfo);
    jpeg_mem_dest(cinfo, &out->buffer, &out->size);
    cinfo->image_width = static_cast<JDIMENSION>(width);
    cinfo->image_height = static_cast<JDIMENSION>(height);
    cinfo->input_components = channels;
    cinfo->in_color_space = channels == 4 ? JCS_EXT_RGBA : JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + stride * cinfo->next_scanline);
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

} // namespace

bool JpegCodec::decode(const unsigned char* data, size_t size, DecodedImage& out, std::string& reason) {
    ErrorState errors;
    setUpErrors(&errors);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = &onProgress;
    Decompressor decoder;
    decoder.cinfo.err = &errors.manager;
    bool tooLarge = false;
    if (!readHeader(&decoder.cinfo, &errors, &progress, data, size, &tooLarge)) {
        reason = tooLarge ? "too large" : errors.message;
        return false;
    }
    size_t width = decoder.cinfo.output_width, height = decoder.cinfo.output_height;
    if (!withinImageLimits(width, height)) {
        reason = "too large";
        return false;
    }
    std::vector<unsigned char> pixels(width * height * 4);
    if (!readRows(&decoder.cinfo, &errors, pixels.data(), width * 4)) {
        reason = errors.message;
        return false;
    }
    if (decoder.cinfo.out_color_space == JCS_CMYK)
        cmykToRgba(pixels.data(), width * height, decoder.cinfo.saw_Adobe_marker);
    out.rgba = std::move(pixels);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.premultiplied = false;
    out.hasAlpha = false;
    return true;
}

bool JpegCodec::encode(const unsigned char* pixels, int width, int height, int channels, int quality,
                       std::vector<unsigned char>& out) {
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
    ErrorState errors;
    setUpErrors(&errors);
    Compressor encoder;
    encoder.cinfo.err = &errors.manager;
    if (!writeImage(&encoder, &errors, pixels, width, height, channels, quality) || !encoder.buffer) return false;
    out.assign(encoder.buffer, encoder.buffer + encoder.size);
    return true;
}

} // namespace engine
