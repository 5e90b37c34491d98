// The counting, failing file layer: each open file carries the system
// layer's file behind our own header, and every method passes through.
#include "tests/support/faulty_vfs.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <unistd.h>

#include <utility>

namespace zuv::test {

namespace {

// The system's default layer, to which every call passes. It stays null until installation, which
// is why installation happens only once.
sqlite3_vfs* base = nullptr;
sqlite3_vfs layer;
sqlite3_io_methods methods;
// The FileCall bits of the calls that count toward the fault; zero counts none.
int plannedCalls = 0;
// The count, starting at one, of the counted call at which the fault strikes.
int plannedAt = 0;
Fault plannedFault = Fault::None;
// Counted calls since the last planFault.
int counted = 0;
// The name whose full-path lookup runs beforeOpen, once.
std::string openedName;
std::function<void()> beforeOpen;

// The header SQLite sees comes first. The system layer's own file lives in the bytes right after
// it, which layer.szOsFile reserves.
struct File {
    sqlite3_file header;
    // this + 1 points just past the header, at the start of the system layer's file.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* cast(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f);
}

// True when this call is the one to fail; never returns when it is the one
// to die at.
bool strikes(FileCall call)
{
    // Calls of kinds not planned pass without being counted.
    if ((plannedCalls & static_cast<int>(call)) == 0)
        return false;
    ++counted;
    // A full disk stays full.
    if (plannedFault == Fault::DiskFull)
        return counted >= plannedAt;
    // The other faults strike only at the planned count.
    if (counted != plannedAt)
        return false;
    if (plannedFault == Fault::KillProcess)
        ::kill(::getpid(), SIGKILL);
    // With Fault::None, calls are only counted and never failed.
    return plannedFault == Fault::FailCall;
}

int xClose(sqlite3_file* f)
{
    return cast(f)->real()->pMethods->xClose(cast(f)->real());
}
int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return cast(f)->real()->pMethods->xRead(cast(f)->real(), buffer, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // A full disk answers SQLITE_FULL; a plain failure answers an I/O write error.
    if (strikes(FileCall::Write))
        return plannedFault == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return cast(f)->real()->pMethods->xWrite(cast(f)->real(), buffer, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    if (strikes(FileCall::Truncate))
        return SQLITE_IOERR_TRUNCATE;
    return cast(f)->real()->pMethods->xTruncate(cast(f)->real(), size);
}
int xSync(sqlite3_file* f, int flags)
{
    if (strikes(FileCall::Sync))
        return SQLITE_IOERR_FSYNC;
    return cast(f)->real()->pMethods->xSync(cast(f)->real(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return cast(f)->real()->pMethods->xFileSize(cast(f)->real(), size);
}
int xLock(sqlite3_file* f, int level)
{
    // Only locks at the reserved level or above, which a writer takes, are counted; shared locks
    // for reading pass uncounted.
    if (level >= SQLITE_LOCK_RESERVED && strikes(FileCall::WriteLock))
        return SQLITE_IOERR_LOCK;
    return cast(f)->real()->pMethods->xLock(cast(f)->real(), level);
}
int xUnlock(sqlite3_file* f, int level)
{
    return cast(f)->real()->pMethods->xUnlock(cast(f)->real(), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out)
{
    return cast(f)->real()->pMethods->xCheckReservedLock(cast(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    return cast(f)->real()->pMethods->xFileControl(cast(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f)
{
    return cast(f)->real()->pMethods->xSectorSize(cast(f)->real());
}
int xDeviceCharacteristics(sqlite3_file* f)
{
    return cast(f)->real()->pMethods->xDeviceCharacteristics(cast(f)->real());
}

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = cast(f);
    // The header stays without methods unless the system layer's open set its own, so a file that
    // never opened is not given this layer's methods.
    file->header.pMethods = nullptr;
    // Zeroes the system layer's part before its open fills it.
    std::memset(file->real(), 0, static_cast<size_t>(base->szOsFile));
    const int rc = base->xOpen(base, name, file->real(), flags, outFlags);
    if (file->real()->pMethods != nullptr)
        file->header.pMethods = &methods;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (strikes(FileCall::Delete))
        return SQLITE_IOERR_DELETE;
    return base->xDelete(base, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return base->xAccess(base, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    // Runs the planned step once, just before SQLite resolves the planned name. The step is moved
    // out and cleared first, so a step that itself opens that file does not run it again.
    if (beforeOpen && openedName == name) {
        const std::function<void()> step = std::move(beforeOpen);
        beforeOpen = nullptr;
        step();
    }
    return base->xFullPathname(base, name, size, out);
}
int xRandomness(sqlite3_vfs*, int size, char* out)
{
    return base->xRandomness(base, size, out);
}
int xSleep(sqlite3_vfs*, int microseconds)
{
    return base->xSleep(base, microseconds);
}
int xCurrentTime(sqlite3_vfs*, double* out)
{
    return base->xCurrentTime(base, out);
}
int xGetLastError(sqlite3_vfs*, int size, char* out)
{
    return base->xGetLastError(base, size, out);
}

} // namespace

void installFaultyFileLayer()
{
    if (base != nullptr)
        return;
    sqlite3_initialize();
    // nullptr asks for the current default layer, which the new one wraps.
    base = sqlite3_vfs_find(nullptr);
    // Version 1 methods: without shared memory the journal stays a rollback
    // journal, which is what the suite's databases use.
    methods = {};
    methods.iVersion = 1;
    methods.xClose = xClose;
    methods.xRead = xRead;
    methods.xWrite = xWrite;
    methods.xTruncate = xTruncate;
    methods.xSync = xSync;
    methods.xFileSize = xFileSize;
    methods.xLock = xLock;
    methods.xUnlock = xUnlock;
    methods.xCheckReservedLock = xCheckReservedLock;
    methods.xFileControl = xFileControl;
    methods.xSectorSize = xSectorSize;
    methods.xDeviceCharacteristics = xDeviceCharacteristics;

    layer = {};
    layer.iVersion = 1;
    // Room for this layer's header plus the system layer's file, as File::real expects.
    layer.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
    layer.mxPathname = base->mxPathname;
    layer.zName = "zuv-faulty";
    layer.xOpen = xOpen;
    layer.xDelete = xDelete;
    layer.xAccess = xAccess;
    layer.xFullPathname = xFullPathname;
    layer.xRandomness = xRandomness;
    layer.xSleep = xSleep;
    layer.xCurrentTime = xCurrentTime;
    layer.xGetLastError = xGetLastError;
    // The second argument 1 makes it the default, so connections opened without naming a layer go
    // through it.
    sqlite3_vfs_register(&layer, 1);
}

void planFault(int calls, int at, Fault fault)
{
    // Replaces any earlier plan, and the count restarts so that `at` counts from here.
    plannedCalls = calls;
    plannedAt = at;
    plannedFault = fault;
    counted = 0;
}

int countedCalls()
{
    return counted;
}

void beforeOpening(const std::string& file, std::function<void()> step)
{
    // Replaces any step planned earlier, together with its name.
    openedName = file;
    beforeOpen = std::move(step);
}

} // namespace zuv::test
