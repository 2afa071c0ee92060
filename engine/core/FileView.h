// The bytes of a whole file, read-only. Mapped where the system can, so a large file costs no
// copy and only the pages actually read; elsewhere (the browser's file system) read in one go.
// The file must not be cut short while it is viewed: shipped files are replaced, never rewritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileView {
public:
    FileView() = default;
    ~FileView();
    FileView(FileView&& other) noexcept;
    FileView& operator=(FileView&& other) noexcept;
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    // Opens `path`; false (and an empty view) when it cannot be opened, is not a regular file,
    // is larger than `maxBytes` or cannot be read.
    bool Open(const std::string& path, std::size_t maxBytes);
    // Views bytes already in memory, kept by the view.
    void Adopt(std::vector<uint8_t> bytes);
    void Reset();

    const uint8_t* Data() const { return _data; }
    std::size_t Size() const { return _size; }

private:
    const uint8_t* _data = nullptr;
    std::size_t _size = 0;
    void* _mapped = nullptr;  // what to unmap, when mapped
    std::vector<uint8_t> _owned;
};

}  // namespace engine
