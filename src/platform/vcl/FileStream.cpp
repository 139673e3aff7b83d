/*
 * Reads and writes a file at a position kept in the stream. The constructor opens or creates the
 * file and settles whether writing is allowed. Seek only changes the number; Read and Write first
 * bring the file to it and then advance it by what was transferred. Opening and resizing throw on
 * failure, while Read and Write return 0.
 */
#include "platform/vcl/FileStream.h"

#include "platform/vcl/Exceptions.h"

namespace vcl {

TFileStream::TFileStream(const std::string& fileName, uint16_t mode)
    : fileName_(fileName)
{
    // Compared whole, before the mask below would cut fmCreate down to 0x000F.
    if (mode == fmCreate) {
        if (!file_.Create(fileName))
            throw EFCreateError("Cannot create file " + fileName);
        writable_ = true;
        return;
    }
    // The low four bits hold the access and the share mode lies above them: 0x0042 gives 2, read
    // and write.
    uint16_t access = mode & 0x000F;
    writable_ = access == fmOpenWrite || access == fmOpenReadWrite;
    if (!file_.Open(fileName, writable_ ? kernel::FileAccess::ReadWrite : kernel::FileAccess::Read))
        throw EFOpenError("Cannot open file " + fileName);
}

int32_t TFileStream::Read(void* buffer, int32_t count)
{
    // The position is kept here, as past the end or before the start the
    // file itself cannot hold it.
    if (position_ < 0 || count <= 0 || file_.Seek(position_) != position_)
        return 0;
    int64_t n = file_.Read(buffer, static_cast<size_t>(count));
    if (n <= 0)
        return 0;
    position_ += n;
    return static_cast<int32_t>(n);
}

int32_t TFileStream::Write(const void* buffer, int32_t count)
{
    if (!writable_ || position_ < 0 || count <= 0 || file_.Seek(position_) != position_)
        return 0;
    if (file_.Write(buffer, static_cast<size_t>(count)) != count)
        return 0;
    position_ += count;
    return count;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    switch (origin) {
    case soFromBeginning: position_ = offset; break;
    case soFromCurrent: position_ += offset; break;
    // The offset is added, so going back from the end takes a negative one: -10 in a file of 100
    // bytes gives 90.
    case soFromEnd: position_ = Size() + offset; break;
    }
    return position_;
}

int64_t TFileStream::Size()
{
    int64_t size = file_.Size();
    return size < 0 ? 0 : size;
}

void TFileStream::SetSize(int64_t size)
{
    if (!writable_ || size < 0 || !file_.Truncate(size))
        throw EStreamError("Cannot set the size of " + fileName_);
    if (position_ > size)
        position_ = size;
}

} // namespace vcl
