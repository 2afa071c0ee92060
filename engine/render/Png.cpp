/*
 * Checks that an image's pixel buffer matches its dimensions, then has stb encode it into a file
 * through a callback that remembers a failed write.
 */
#include "engine/render/Png.h"

#include <cstdio>

#include <stb/stb_image_write.h>

namespace engine {

namespace {

struct Sink {
    std::FILE* file;
    bool ok;
};

// stb's own file writer ignores short writes; this one remembers them.
void WriteToSink(void* context, void* data, int size) {
    Sink& sink = *static_cast<Sink*>(context);
    if (size > 0 && std::fwrite(data, 1, static_cast<size_t>(size), sink.file) != static_cast<size_t>(size)) {
        sink.ok = false;
    }
}

}  // namespace

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    // A negative side counts as zero, since the cast would turn it into a huge size; a 2 by 3
    // image needs 24 bytes.
    const size_t expected = static_cast<size_t>(image.width > 0 ? image.width : 0) *
                            static_cast<size_t>(image.height > 0 ? image.height : 0) * 4;
    if (expected == 0 || image.rgba.size() != expected) {
        error = "cannot write '" + path + "': the image is empty or its size does not match its pixels";
        return false;
    }
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot open '" + path + "' for writing";
        return false;
    }
    Sink sink{file, true};
    const int encoded = stbi_write_png_to_func(WriteToSink, &sink, image.width, image.height, 4,
                                               image.rgba.data(), image.width * 4);
    // Closing flushes buffered bytes and can itself fail, so its result counts, and the file is
    // closed before any removal.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !sink.ok || !closed) {
        std::remove(path.c_str());
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
