/*
 * Reads and changes settings in an INI text, taken from a file or from bytes given in memory.
 * Nothing parsed is kept: reads and writes go through lines(), which decodes the text afresh, and
 * isSection and isKey then classify it line by line. Section and key names are compared without
 * regard to case. A write changes or adds one entry and then replaces the whole file.
 */
#include "platform/IniFile.h"

#include "platform/TextDecoding.h"

#include <QFile>
#include <QSaveFile>

namespace {
bool isSection(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    // Text after the bracket is ignored: "[ net ] x" gives "net".
    const int end = t.indexOf(QLatin1Char(']'));
    if (end < 0)
        return false;
    *name = t.mid(1, end - 1).trimmed();
    return true;
}

bool isKey(const QString& line, QString* key, QString* value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return false;
    // Splits at the first equals sign, so "a=b=c" is key "a" with value "b=c".
    const int eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

QString unquote(const QString& v)
{
    // The size test keeps a lone quote, which both starts and ends the text, from counting as a
    // pair.
    if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                          || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
        return v.mid(1, v.size() - 2);
    return v;
}
}  // namespace

IniFile::IniFile(const QString& path) : m_path(path) {}

IniFile IniFile::ofContents(const QByteArray& contents)
{
    IniFile ini{QString()};
    ini.m_contents = contents;
    return ini;
}

QStringList IniFile::lines() const
{
    QByteArray bytes;
    if (m_contents) {
        bytes = *m_contents;
    } else {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        bytes = f.readAll();
    }
    QString text = platform::decodeProfileText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    bool inSection = false;
    QString name, k, v;
    for (const QString& line : lines()) {
        if (isSection(line, &name)) {
            // Set afresh at each header, so a section that appears twice is searched in both
            // places and the first matching key wins.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        } else if (inSection && isKey(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            return unquote(v);
        }
    }
    return fallback;
}

int IniFile::readInt(const QString& section, const QString& key, int fallback) const
{
    // GetPrivateProfileInt reads the leading digits and stops at the first other character.
    const QString v = readString(section, key);
    int i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+')))
        negative = v[i++] == QLatin1Char('-');
    int digits = 0;
    long long n = 0;
    while (i < v.size() && v[i].isDigit() && n < 1000000000) {
        n = n * 10 + v[i++].digitValue();
        ++digits;
    }
    // "abc" or "-" has no digits and gives fallback, while "-12px" gives -12.
    if (!digits)
        return fallback;
    return int(negative ? -n : n);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    if (m_contents)
        return false;
    QStringList all = lines();
    while (!all.isEmpty() && all.last().trimmed().isEmpty())
        all.removeLast();
    QString name, k, v;
    int sectionStart = -1;
    int insertAt = -1;
    bool done = false;
    for (int i = 0; i < all.size() && !done; ++i) {
        if (isSection(all.at(i), &name)) {
            // The next header ends the section, so only the first section of that name is edited.
            if (sectionStart >= 0)
                break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                sectionStart = i;
                insertAt = i + 1;
            }
        } else if (sectionStart >= 0 && isKey(all.at(i), &k, &v)) {
            if (k.compare(key, Qt::CaseInsensitive) == 0) {
                all[i] = k + QLatin1Char('=') + value;
                done = true;
            }
            // Stays just behind the last key line, so a new key goes before the blank lines or
            // comments that close the section: with "[a]", "x=1", "", "[b]" it is inserted at
            // index 2.
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionStart < 0) {
            if (!all.isEmpty())
                all << QString();
            all << QLatin1Char('[') + section + QLatin1Char(']');
            insertAt = int(all.size());
        }
        all.insert(insertAt, key + QLatin1Char('=') + value);
    }
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves the old file in place and returns false.
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((all.join(QStringLiteral("\n")) + QLatin1Char('\n')).toUtf8());
    return f.commit();
}
