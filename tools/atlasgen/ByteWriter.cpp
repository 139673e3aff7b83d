/*
 * Checks numbers before they are narrowed to a file field and lays them out with the lowest byte
 * first. The Fit functions throw instead of truncating, while the writing and patching methods
 * take their argument as it is, so a size or offset goes through the matching Fit function first.
 * Patching changes bytes already appended and leaves the length of the buffer alone.
 */
#include "atlasgen/ByteWriter.h"

#include <stdexcept>
#include <string>

namespace atlasgen {

namespace {

[[noreturn]] void TooLarge(const char* what, long long value)
{
    throw std::length_error(std::string(what) + " does not fit its field: " + std::to_string(value));
}

} // namespace

uint16_t FitU16(size_t value, const char* what)
{
    if (value > 0xFFFF)
        TooLarge(what, static_cast<long long>(value));
    return static_cast<uint16_t>(value);
}

int16_t FitI16(long value, const char* what)
{
    if (value < -32768 || value > 32767)
        TooLarge(what, value);
    return static_cast<int16_t>(value);
}

uint32_t FitU24(size_t value, const char* what)
{
    if (value > 0xFFFFFF)
        TooLarge(what, static_cast<long long>(value));
    return static_cast<uint32_t>(value);
}

int32_t FitI32(size_t value, const char* what)
{
    if (value > 0x7FFFFFFF)
        TooLarge(what, static_cast<long long>(value));
    return static_cast<int32_t>(value);
}

void ByteWriter::U16(uint16_t v)
{
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U24(uint32_t v)
{
    // The top byte of v is dropped without a check; 0x012345 is stored as 45 23 01.
    for (int shift = 0; shift < 24; shift += 8)
        bytes_.push_back(static_cast<uint8_t>(v >> shift));
}

void ByteWriter::U32(uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<uint8_t>(v >> shift));
}

void ByteWriter::PatchU16(size_t at, uint16_t v)
{
    // Called only for its bounds check on the field's last byte: a field reaching past the end
    // throws std::out_of_range before a byte is changed.
    bytes_.at(at + 1);
    bytes_[at] = static_cast<uint8_t>(v);
    bytes_[at + 1] = static_cast<uint8_t>(v >> 8);
}

void ByteWriter::PatchU24(size_t at, uint32_t v)
{
    bytes_.at(at + 2);
    for (int i = 0; i < 3; ++i)
        bytes_[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void ByteWriter::PatchU32(size_t at, uint32_t v)
{
    bytes_.at(at + 3);
    for (int i = 0; i < 4; ++i)
        bytes_[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace atlasgen
