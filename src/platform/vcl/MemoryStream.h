#pragma once
// TMemoryStream: a stream held in memory, growing as it is written.

#include "platform/vcl/Stream.h"

#include "platform/kernel/UnsetAllocator.h"

#include <string>
#include <vector>

namespace vcl {

class TMemoryStream : public TStream {
public:
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return static_cast<int64_t>(data_.size()); }
    // New bytes are zero; a position past the new end moves to the end.
    void SetSize(int64_t size) override;
    // As SetSize, with the new bytes left unset, for a caller that writes
    // every one of them (a block read from a file, an unpacked picture).
    void SetSizeUnfilled(int64_t size);

    void Clear();
    // The bytes; valid until the size changes. Null when empty.
    uint8_t* Memory() { return data_.empty() ? nullptr : data_.data(); }
    const uint8_t* Memory() const { return data_.empty() ? nullptr : data_.data(); }

    // The whole of another stream from its start; the position ends at 0.
    void LoadFromStream(TStream& source);
    void LoadFromFile(const std::string& fileName);
    // The whole of this stream, whatever its position.
    void SaveToStream(TStream& target);
    void SaveToFile(const std::string& fileName);

private:
    std::vector<uint8_t, kernel::UnsetAllocator<uint8_t>> data_;
    int64_t position_ = 0;
};

} // namespace vcl
