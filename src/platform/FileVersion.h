#pragma once
#include <QString>
#include <cstdint>

namespace platform {

// The version stamped into an executable when it is built (four numbers, from
// cmake/FileVersion.cmake). On Windows it is the fixed version resource; on
// Linux a section of its own in the executable holds this record.
struct FileVersionStamp {
    static constexpr std::uint32_t kSignature = 0xFEEF04BD;
    std::uint32_t signature;
    std::uint32_t versionMs;   // first number << 16 | second
    std::uint32_t versionLs;   // third number << 16 | fourth
};
inline constexpr const char* kFileVersionSection = ".orvanta_version";

// The file version of a file as "a.b.c.d"; "unknown" when the file carries no
// stamp (or cannot be read at all), "0.0.0.0" when its stamp is unreadable.
QString fileVersion(const QString& path);

// The file version of the running executable.
QString ownFileVersion();

}  // namespace platform
