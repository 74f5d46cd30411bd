#pragma once
#include <QString>

// Where a question program was started from. It is started as
// <install>/qmti/Internet<th>/qm through a link to the one real binary, so
// argv[0] (not the resolved executable) tells the question and the folder.
struct LaunchPath {
    bool ok = false;
    int th = 0;               // question number from the folder name
    QString programFolder;    // <install>/qmti/Internet<th>/
    QString installFolder;    // <install>/
    QString taskFile() const { return programFolder + QStringLiteral("task.ini"); }
};

// argv0 as given to the process; currentDir resolves a relative argv0.
LaunchPath parseLaunchPath(const QString& argv0, const QString& currentDir);
