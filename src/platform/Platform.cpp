#include "platform/Platform.h"

#include "platform/x11/X11Services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {
template <typename T>
struct Slot {
    T* override = nullptr;
    T& get(T& native) { return override ? *override : native; }
};
Slot<HotKeyService> hotKeySlot;
Slot<SoundService> soundSlot;
Slot<ShellService> shellSlot;
Slot<NetworkService> networkSlot;
Slot<InputMethodService> inputSlot;
Slot<ForeignWindowService> foreignSlot;
}  // namespace

HotKeyService& hotKeys() { return hotKeySlot.get(x11::hotKeys()); }
SoundService& sound() { return soundSlot.get(x11::sound()); }
ShellService& shell() { return shellSlot.get(x11::shell()); }
NetworkService& network() { return networkSlot.get(x11::network()); }
InputMethodService& inputMethods() { return inputSlot.get(x11::inputMethods()); }
ForeignWindowService& foreignWindows() { return foreignSlot.get(x11::foreignWindows()); }

void runWhenIdle()
{
#ifdef Q_OS_LINUX
    sched_param none{};
    sched_setscheduler(0, SCHED_IDLE, &none);   // this thread only
#endif
}

namespace {
// The reading of the font configuration started by prepareFontsAhead; not
// valid when it was not started.
std::shared_future<void>& fontConfigReady()
{
    static std::shared_future<void> ready;
    return ready;
}
}  // namespace

void prepareFontsAhead()
{
#ifdef Q_OS_LINUX
    // The toolkit reads it through the font configuration library it is linked
    // with (some milliseconds of parsing); asked for by name, since the
    // library's headers are not needed otherwise.
    std::shared_future<void>& ready = fontConfigReady();
    if (ready.valid())
        return;
    using InitFn = int (*)();
    if (auto init = reinterpret_cast<InitFn>(dlsym(RTLD_DEFAULT, "FcInit"))) {
        ready = std::async(std::launch::async, [init] { init(); }).share();
        qAddPostRoutine([] { fontConfigReady().wait(); });
    }
#endif
}

namespace {
std::thread& fontDatabaseWorker()
{
    static std::thread worker;
    return worker;
}
}  // namespace

void prepareFontDatabaseAhead()
{
    // The database is filled once, under the toolkit's own lock: should the
    // interface thread need it before the worker is done, it waits for what is
    // left rather than doing it twice.
    std::thread& worker = fontDatabaseWorker();
    if (worker.joinable() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Filling the database asks for the font configuration. Should the reading
    // started ahead still be going on, the library would start a second, whole
    // reading beside it and keep whichever ends first (seen in one start out
    // of about fifteen: some milliseconds of processor time thrown away while
    // the interface thread needs the processors).
    worker = std::thread([configRead = fontConfigReady()] {
        if (configRead.valid())
            configRead.wait();
        runWhenIdle();
        QFontDatabase::families();
    });
}

void finishFontsAhead()
{
    if (fontDatabaseWorker().joinable())
        fontDatabaseWorker().join();
}

void avoidFutileBusLaunch()
{
#ifdef Q_OS_LINUX
    // Forking a program of this size is not cheap (the copy of its page
    // tables, then a second fault on each page it writes afterwards): some
    // milliseconds of the start on a virtual machine, for a bus that cannot
    // come. The library looks for a bus in this order: the address, the
    // user's bus socket, then dbus-launch in its own folder and on the path.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    if (QFileInfo::exists(QStringLiteral("/usr/bin/dbus-launch"))
        || !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

namespace {
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23   // Linux 5.14
#endif
// The allocator's usual step (its manual's default for all three rules);
// the start's step.
constexpr int kUsualStep = 128 * 1024;
constexpr int kStartStep = 4 * 1024 * 1024;
// How much of the reserve the worker maps and reads: the start uses ~2.6 MB of
// it up to the first paint (blocks are carved from the reserve's low end up);
// reading pages it never uses only takes processor time from the start. Pages
// beyond are mapped at their first touch, as anywhere else.
constexpr std::size_t kStartUse = 3 * 1024 * 1024;
bool heapPrepared = false;
// Set once the worker has been through the reserve; the heap keeps its end
// (nothing trims it) until then.
std::future<void> reserveTouched;
#endif
}  // namespace

void populateForWriting(void* bytes, std::size_t size)
{
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<quintptr>(bytes) & ~(page - 1);
    madvise(reinterpret_cast<void*>(from), reinterpret_cast<quintptr>(bytes) + size - from, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(bytes);
    Q_UNUSED(size);
#endif
}

std::optional<FileStamp> fileStamp(const QString& path)
{
#ifdef Q_OS_LINUX
    // The toolkit's file information gives the time in local time, and its
    // first use reads the time zone: neither is needed to compare.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000};
#endif
}

void readEachPage(const void* bytes, std::size_t size)
{
    if (size == 0)
        return;
#ifdef Q_OS_LINUX
    static const auto page = std::size_t(sysconf(_SC_PAGESIZE));
#else
    constexpr std::size_t page = 4096;   // the smallest page size of the systems served
#endif
    const auto* at = static_cast<const volatile char*>(bytes);
    for (std::size_t offset = 0; offset < size; offset += page)
        (void)at[offset];
    (void)at[size - 1];   // the last page, where the range ends inside it
}

void prepareHeapAhead()
{
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
    if (heapPrepared)
        return;
    heapPrepared = true;
    // No trimming during the start: the worker below reads the reserve, which
    // must stay mapped until it is done (settleHeapAfterStart waits for it).
    mallopt(M_TRIM_THRESHOLD, -1);
    // The heap's free end (its top) becomes a reserve of a step: a block of a
    // step makes the heap grow by what its top lacks, and freed it is part of
    // the top again. Free blocks elsewhere that could hold it are taken
    // first, so a few are tried.
    mallopt(M_MMAP_THRESHOLD, 2 * kStartStep);
    mallopt(M_TOP_PAD, 0);
    std::vector<void*> taken;
    void* const end = sbrk(0);
    for (int i = 0; i < 8 && sbrk(0) == end; ++i) {
        void* block = std::malloc(kStartStep);
        if (!block)
            break;
        taken.push_back(block);
    }
    for (void* block : taken)
        std::free(block);
    // Meanwhile the heap grows in steps, and larger blocks come from it too.
    mallopt(M_TOP_PAD, kStartStep);
    mallopt(M_MMAP_THRESHOLD, kStartStep);
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t reserve = mallinfo2().keepcost;
    auto* to = static_cast<char*>(sbrk(0));
    if (reserve < std::size_t(kStartStep) / 2 || to == reinterpret_cast<char*>(-1))
        return;
    auto* from = reinterpret_cast<char*>(reinterpret_cast<quintptr>(to - reserve) & ~quintptr(page - 1));
    // Populating maps each missing page as a write would, without writing:
    // the interface thread may be using the same pages meanwhile. Where the
    // system keeps its own page tables beside ours (some virtual machines),
    // a page mapped so still costs a trip to the host at its first touch in
    // this process, which a read makes at once: the worker reads a byte of
    // each page too (only reads: the interface thread may be writing them).
    std::promise<void> done;
    reserveTouched = done.get_future();
    std::thread([from, size = std::min(std::size_t(to - from), kStartUse), done = std::move(done)]() mutable {
        populateForWriting(from, size);
        readEachPage(from, size);
        done.set_value();
    }).detach();
#endif
}

void settleHeapAfterStart()
{
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
    if (!heapPrepared)
        return;
    heapPrepared = false;
    if (reserveTouched.valid())
        reserveTouched.get();
    mallopt(M_TOP_PAD, kUsualStep);
    mallopt(M_MMAP_THRESHOLD, kUsualStep);
    mallopt(M_TRIM_THRESHOLD, kUsualStep);
    malloc_trim(kUsualStep);
#endif
}

void setHotKeys(HotKeyService* s) { hotKeySlot.override = s; }
void setSound(SoundService* s) { soundSlot.override = s; }
void setShell(ShellService* s) { shellSlot.override = s; }
void setNetwork(NetworkService* s) { networkSlot.override = s; }
void setInputMethods(InputMethodService* s) { inputSlot.override = s; }
void setForeignWindows(ForeignWindowService* s) { foreignSlot.override = s; }
}  // namespace platform
