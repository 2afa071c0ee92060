/*
 * Holds a file's bytes for reading, through a memory mapping where possible and otherwise in a
 * heap copy. _mapped tells the two apart: when set, _data points into a mapping that Reset must
 * unmap; when null, any bytes live in _owned. Open, Adopt and move assignment reset first, so a
 * view has one source at a time.
 */
#include "engine/core/FileView.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <sys/mman.h>
#endif

#include <utility>

namespace engine {

FileView::~FileView() { Reset(); }

FileView::FileView(FileView&& other) noexcept { *this = std::move(other); }

FileView& FileView::operator=(FileView&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    const bool owned = other._data != nullptr && other._mapped == nullptr;
    _owned = std::move(other._owned);
    // Heap bytes take their pointer from the vector now held here, while a mapped address carries
    // over. Clearing other below keeps its destructor from unmapping the same pages.
    _data = owned ? _owned.data() : other._data;
    _size = other._size;
    _mapped = other._mapped;
    other._data = nullptr;
    other._size = 0;
    other._mapped = nullptr;
    return *this;
}

void FileView::Reset() {
#ifndef __EMSCRIPTEN__
    // Needs the mapping's length, so it runs before _size is cleared.
    if (_mapped) munmap(_mapped, _size);
#endif
    _mapped = nullptr;
    _data = nullptr;
    _size = 0;
    _owned = {};
}

void FileView::Adopt(std::vector<uint8_t> bytes) {
    Reset();
    _owned = std::move(bytes);
    _data = _owned.data();
    _size = _owned.size();
}

bool FileView::Open(const std::string& path, std::size_t maxBytes) {
    Reset();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
                         static_cast<unsigned long long>(info.st_size) <= maxBytes;
    if (!regular) {
        ::close(fd);
        return false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    // mmap rejects a zero length, so an empty file succeeds here, with size 0 and possibly null
    // data.
    if (size == 0) {
        ::close(fd);
        _data = _owned.data();
        return true;
    }
#ifndef __EMSCRIPTEN__
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped != MAP_FAILED) {
        ::close(fd);
        _mapped = mapped;
        _data = static_cast<const uint8_t*>(mapped);
        _size = size;
        return true;
    }
#endif
    std::vector<uint8_t> bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A read error or a file that shrank fails here with the view still empty, as bytes are
    // adopted only once complete.
    if (done != size) return false;
    Adopt(std::move(bytes));
    return true;
}

}  // namespace engine
