/*
 * Builds the general stream operations on the Read, Write and Seek of a derived class. CopyFrom
 * goes through ReadBuffer and WriteBuffer, which turn a short transfer into an exception.
 */
#include "platform/vcl/Stream.h"

#include "platform/vcl/Exceptions.h"

#include <algorithm>
#include <vector>

namespace vcl {

int64_t TStream::Size()
{
    // Finding the end moves the position, so it is saved here and put back below.
    int64_t position = Seek(0, soFromCurrent);
    int64_t size = Seek(0, soFromEnd);
    Seek(position, soFromBeginning);
    return size;
}

void TStream::SetSize(int64_t)
{
    throw EStreamError("Stream size cannot be changed");
}

void TStream::ReadBuffer(void* buffer, int32_t count)
{
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int32_t count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    if (count < 0)
        throw EReadError("Stream read error");
    constexpr int32_t chunk = 61440;
    // Holds one chunk at most, less for a small copy.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(count, chunk)));
    int64_t left = count;
    while (left > 0) {
        auto n = static_cast<int32_t>(std::min<int64_t>(left, chunk));
        // If the source runs short this throws, with earlier chunks already written.
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

} // namespace vcl
