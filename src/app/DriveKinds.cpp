/*
 * Tells whether a drive can be read and holds entries, and what kind it is, from a directory
 * search and the system's drive type. DriveState counts drives from 1 for A:, while DriveKind,
 * IsCdRom and IsRamDisk count from 0.
 */
#include "app/DriveKinds.h"

#include "platform/kernel/Drives.h"
#include "platform/kernel/FindFile.h"
#include "platform/kernel/SystemInfo.h"

#include <string>

namespace zafirel {

uint8_t DriveState(int drive)
{
    if (drive < 1 || drive > 26)
        return kDriveNotReady;
    // Makes a drive without a disk return an error instead of raising a system message box; the
    // caller's mode is put back after the search.
    const win::UINT oldMode = win::SetErrorMode(win::SEM_FAILCRITICALERRORS);
    std::string pattern = "?:\\*.*";
    pattern[0] = static_cast<char>(drive + 64);
    win::TSearchRec f;
    const int result = win::FindFirst(pattern, win::faAnyFile, f);
    win::FindClose(f);
    win::SetErrorMode(oldMode);
    switch (result) {
    case 0: return kDriveHasEntries;
    case -win::ERROR_NO_MORE_FILES: return kDriveEmpty;
    case -win::ERROR_NOT_READY:
    case -win::ERROR_PATH_NOT_FOUND: return kDriveNotReady;
    default: return kDriveError;
    }
}

bool IsCdRom(int drive)
{
    return kernel::CdRomDriveCount() != 0 && kernel::IsCdRomDrive(drive);
}

bool IsRamDisk(int drive)
{
    return kernel::IsRamDiskDrive(drive);
}

uint8_t DriveKind(int drive)
{
    // Adding 1 converts to DriveState's count: C: is 2 here and 3 there.
    if (DriveState(drive + 1) != kDriveHasEntries)
        return kKindNone;
    const win::UINT k = win::GetDriveType(drive);
    if (k == win::DRIVE_FIXED || k == win::DRIVE_REMOTE) {
        if (IsCdRom(drive))
            return kKindCdRom;
        if (k == win::DRIVE_FIXED && !(win::GetWinFlags() & win::WF_WINNT) && IsRamDisk(drive))
            return kKindRamDisk;
    }
    return static_cast<uint8_t>(k);
}

} // namespace zafirel
