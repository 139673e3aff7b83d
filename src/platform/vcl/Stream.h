#pragma once
// TStream: the abstract stream of bytes with a position.

#include "platform/vcl/Object.h"

#include <cstdint>

namespace vcl {

enum TSeekOrigin { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

class TStream : public TObject {
public:
    // Read and Write move at most count bytes and return how many moved;
    // nothing moves at a negative position or for a negative count.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    // The new position; positions past the end are allowed.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    int64_t Position() { return Seek(0, soFromCurrent); }
    void SetPosition(int64_t position) { Seek(position, soFromBeginning); }
    virtual int64_t Size();
    virtual void SetSize(int64_t size);

    // All count bytes or EReadError / EWriteError.
    void ReadBuffer(void* buffer, int32_t count);
    void WriteBuffer(const void* buffer, int32_t count);

    // Copies count bytes from the source's position; count 0 copies the
    // whole source from its start. Returns the number copied.
    int64_t CopyFrom(TStream& source, int64_t count);
};

} // namespace vcl
