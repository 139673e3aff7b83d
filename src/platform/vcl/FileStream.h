#pragma once
// TFileStream: a stream on a file, named by a Windows-style path that the
// kernel maps. Share modes are accepted and ignored.

#include "platform/vcl/Stream.h"

#include "platform/kernel/File.h"

#include <cstdint>
#include <string>

namespace vcl {

constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;
// Creates the file, or empties an existing one.
constexpr uint16_t fmCreate = 0xFFFF;

class TFileStream : public TStream {
public:
    // EFCreateError or EFOpenError when the file cannot be had.
    TFileStream(const std::string& fileName, uint16_t mode);

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override;
    // Cuts or extends (with zeros) the file.
    void SetSize(int64_t size) override;

    const std::string& FileName() const { return fileName_; }

private:
    kernel::File file_;
    std::string fileName_;
    bool writable_ = false;
    int64_t position_ = 0;
};

} // namespace vcl
