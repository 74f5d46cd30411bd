#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// An INI file read and written with the rules of the Windows profile functions:
// section and key names match without regard to case, blanks around names and
// values are dropped, one pair of quotes around a value is removed, the first
// occurrence of a key wins, and a write keeps every other line of the file.
class IniFile {
public:
    explicit IniFile(const QString& path);
    // The same rules on the bytes of a file that is not (yet) on disk, such as
    // an answer before it is saved; it cannot be written.
    static IniFile ofContents(const QByteArray& contents);

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int readInt(const QString& section, const QString& key, int fallback) const;
    bool writeString(const QString& section, const QString& key, const QString& value);
    QString path() const { return m_path; }

private:
    QStringList lines() const;
    QString m_path;
    std::optional<QByteArray> m_contents;
};
