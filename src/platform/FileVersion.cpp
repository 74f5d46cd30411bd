/*
 * Reads a four-part version out of an executable: through the version resource on Windows,
 * elsewhere by walking the ELF section table. There fileVersion checks the magic bytes, picks
 * 32-bit or 64-bit headers for findSection, then reads the record at the offset found and formats
 * it. Failures give two different texts: kUnknown when the file cannot be opened, is no ELF file
 * or has no such section, kUnreadable when the section table or the record does not hold together.
 */
#include "platform/FileVersion.h"

#include <QCoreApplication>
#include <QFile>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <elf.h>
#include <cstring>
#endif

namespace {
const QString kUnknown = QStringLiteral("unknown");
const QString kUnreadable = QStringLiteral("0.0.0.0");

QString format(std::uint32_t ms, std::uint32_t ls)
{
    return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFF).arg(ls >> 16).arg(ls & 0xFFFF);
}

#if !defined(Q_OS_WIN)
// Reads count bytes at offset; false when the file is shorter.
bool readAt(QFile& f, qint64 offset, void* into, qint64 count)
{
    return offset >= 0 && f.seek(offset) && f.read(static_cast<char*>(into), count) == count;
}

struct Section {
    quint64 offset = 0;
    quint64 size = 0;
    bool found = false;
};

// The result tells whether the table could be read, not whether the section is there: an absent
// section returns true and leaves out->found false.
template <typename Ehdr, typename Shdr>
bool findSection(QFile& f, const char* wanted, Section* out)
{
    Ehdr eh;
    if (!readAt(f, 0, &eh, sizeof eh) || eh.e_shentsize != sizeof(Shdr) || eh.e_shstrndx >= eh.e_shnum)
        return false;
    Shdr names;
    if (!readAt(f, qint64(eh.e_shoff + quint64(eh.e_shstrndx) * sizeof(Shdr)), &names, sizeof names))
        return false;
    // Counts the closing zero byte, so that a longer name that merely begins with wanted does not
    // match.
    const qsizetype wantedLen = qsizetype(std::strlen(wanted)) + 1;
    for (int i = 0; i < eh.e_shnum; ++i) {
        Shdr sh;
        if (!readAt(f, qint64(eh.e_shoff + quint64(i) * sizeof(Shdr)), &sh, sizeof sh))
            return false;
        // Too close to the end of the string table to hold wanted: skipped, so the read below
        // stays inside the table.
        if (sh.sh_name + quint64(wantedLen) > names.sh_size)
            continue;
        QByteArray name(wantedLen, '\0');
        if (!readAt(f, qint64(names.sh_offset + sh.sh_name), name.data(), wantedLen))
            return false;
        if (std::memcmp(name.constData(), wanted, size_t(wantedLen)) == 0) {
            *out = {quint64(sh.sh_offset), quint64(sh.sh_size), true};
            return true;
        }
    }
    return true;
}
#endif
}  // namespace

QString platform::fileVersion(const QString& path)
{
#if defined(Q_OS_WIN)
    const std::wstring file = path.toStdWString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    if (size == 0)
        return kUnknown;
    QByteArray data(qsizetype(size), '\0');
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())
        || !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info)
        return kUnreadable;
    return format(info->dwFileVersionMS, info->dwFileVersionLS);
#else
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return kUnknown;
    unsigned char ident[EI_NIDENT];
    if (!readAt(f, 0, ident, EI_NIDENT) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return kUnknown;
    Section section;
    const bool readable = ident[EI_CLASS] == ELFCLASS64
        ? findSection<Elf64_Ehdr, Elf64_Shdr>(f, kFileVersionSection, &section)
        : findSection<Elf32_Ehdr, Elf32_Shdr>(f, kFileVersionSection, &section);
    if (!readable)
        return kUnreadable;
    if (!section.found)
        return kUnknown;
    FileVersionStamp stamp{};
    // The size must match exactly before the record is read, and the signature then rejects other
    // contents under the same section name.
    if (section.size != sizeof stamp || !readAt(f, qint64(section.offset), &stamp, sizeof stamp)
        || stamp.signature != FileVersionStamp::kSignature)
        return kUnreadable;
    return format(stamp.versionMs, stamp.versionLs);
#endif
}

QString platform::ownFileVersion()
{
    return fileVersion(QCoreApplication::applicationFilePath());
}
