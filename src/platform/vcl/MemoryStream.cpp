#include "platform/vcl/MemoryStream.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/FileStream.h"

#include "platform/kernel/AtomicWrite.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

// Stream calls move at most 2 GB at once.
constexpr int64_t kChunk = int64_t{1} << 30;

} // namespace

int32_t TMemoryStream::Read(void* buffer, int32_t count)
{
    if (position_ < 0 || count <= 0 || position_ >= Size())
        return 0;
    // The minimum is taken in 64 bits and is at most count, so the cast loses nothing.
    auto n = static_cast<int32_t>(std::min<int64_t>(count, Size() - position_));
    std::memcpy(buffer, data_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int32_t TMemoryStream::Write(const void* buffer, int32_t count)
{
    if (position_ < 0 || count <= 0)
        return 0;
    // With 4 bytes held and the position at 6, writing 2 grows the size to 8 and leaves bytes 4
    // and 5 zero.
    int64_t end = position_ + count;
    if (end > Size())
        SetSize(end);
    std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
    position_ = end;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    // No clamping here: past the end Read returns 0 and Write fills the gap; at a negative
    // position both return 0.
    switch (origin) {
    case soFromBeginning: position_ = offset; break;
    case soFromCurrent: position_ += offset; break;
    case soFromEnd: position_ = Size() + offset; break;
    }
    return position_;
}

void TMemoryStream::SetSize(int64_t size)
{
    const size_t old = data_.size();
    SetSizeUnfilled(size);
    if (data_.size() > old)
        std::memset(data_.data() + old, 0, data_.size() - old);
}

void TMemoryStream::SetSizeUnfilled(int64_t size)
{
    if (size < 0)
        throw EStreamError("Stream size out of range");
    try {
        data_.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        throw EStreamError("Out of memory while expanding memory stream");
    } catch (const std::length_error&) {
        throw EStreamError("Out of memory while expanding memory stream");
    }
    if (position_ > size)
        position_ = size;
}

void TMemoryStream::Clear()
{
    decltype(data_)().swap(data_);
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    int64_t size = source.Size();
    // Every byte is read over, so the memory is not cleared first; what a
    // failed read leaves unread is.
    SetSizeUnfilled(size);
    position_ = 0;
    int64_t done = 0;
    try {
        while (done < size) {
            auto n = static_cast<int32_t>(std::min<int64_t>(size - done, kChunk));
            const int32_t got = source.Read(data_.data() + done, n);
            if (got > 0)
                done += std::min(got, n);
            if (got != n)
                throw EReadError("Stream read error");
        }
    } catch (...) {
        std::memset(data_.data() + done, 0, static_cast<size_t>(size - done));
        throw;
    }
}

void TMemoryStream::LoadFromFile(const std::string& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& target)
{
    for (int64_t done = 0; done < Size();) {
        auto n = static_cast<int32_t>(std::min<int64_t>(Size() - done, kChunk));
        target.WriteBuffer(data_.data() + done, n);
        done += n;
    }
}

void TMemoryStream::SaveToFile(const std::string& fileName)
{
    // Whole or not at all: a failed write keeps the old file.
    std::string_view bytes(reinterpret_cast<const char*>(data_.data()), data_.size());
    if (!kernel::WriteFileAtomic(fileName, bytes))
        throw EFCreateError("Cannot create file " + fileName);
}

} // namespace vcl
