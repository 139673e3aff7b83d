#pragma once
// Telling drives apart while the data are searched for: whether a drive is
// ready and holds anything, and what kind of drive it is.

#include <cstdint>

namespace zafirel {

// DriveState: 3 ready with at least one entry in its root, 2 ready and
// empty, 0 not ready or no such drive, 1 any other error.
inline constexpr uint8_t kDriveHasEntries = 3;
inline constexpr uint8_t kDriveEmpty = 2;
inline constexpr uint8_t kDriveNotReady = 0;
inline constexpr uint8_t kDriveError = 1;

// DriveKind: 0 not ready, empty or missing; 2 removable; 3 fixed; 4 remote;
// 5 CD-ROM; 6 RAM disk.
inline constexpr uint8_t kKindNone = 0;
inline constexpr uint8_t kKindRemovable = 2;
inline constexpr uint8_t kKindFixed = 3;
inline constexpr uint8_t kKindRemote = 4;
inline constexpr uint8_t kKindCdRom = 5;
inline constexpr uint8_t kKindRamDisk = 6;

// drive: 1 = A.
uint8_t DriveState(int drive);
// drive: 0 = A.
bool IsCdRom(int drive);
bool IsRamDisk(int drive);
uint8_t DriveKind(int drive);

} // namespace zafirel
