/*
 * Takes the question number and both folders from the path's text alone, without touching the
 * disk; at the first part that does not fit, the result goes back with ok still false.
 */
#include "LaunchPath.h"

#include <QDir>
#include <QRegularExpression>

LaunchPath parseLaunchPath(const QString& argv0, const QString& currentDir)
{
    LaunchPath result;
    if (argv0.trimmed().isEmpty())
        return result;
    // Textual only: resolving the link would lead to the shared binary's folder.
    const QString program = QDir::cleanPath(QDir(currentDir).absoluteFilePath(argv0));
    const int slash = program.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return result;
    const QString folder = program.left(slash);
    const QString folderName = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
    // At most nine digits, so toInt cannot overflow; Internet0 and Internet07 do not match.
    static const QRegularExpression re(QStringLiteral("^Internet([1-9][0-9]{0,8})$"));
    const auto m = re.match(folderName);
    if (!m.hasMatch())
        return result;
    // Two levels up: /opt/a/qmti/Internet7 gives /opt/a.
    const QString install = QDir::cleanPath(folder + QStringLiteral("/../.."));
    if (install.isEmpty() || install == folder)
        return result;
    result.th = m.captured(1).toInt();
    result.programFolder = folder + QLatin1Char('/');
    result.installFolder = install.endsWith(QLatin1Char('/')) ? install : install + QLatin1Char('/');
    result.ok = true;
    return result;
}
