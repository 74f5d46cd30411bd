#pragma once
#include <QString>
#include <QStringList>

// An INI file read and written with the rules of the Windows profile functions:
// section and key names match without regard to case, blanks around names and
// values are dropped, one pair of quotes around a value is removed, the first
// occurrence of a key wins, and a write keeps every other line of the file.
class IniFile {
public:
    explicit IniFile(const QString& path);

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int readInt(const QString& section, const QString& key, int fallback) const;
    bool writeString(const QString& section, const QString& key, const QString& value);
    QString path() const { return m_path; }

private:
    QStringList lines() const;
    QString m_path;
};
