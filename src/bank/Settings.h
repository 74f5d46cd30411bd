#pragma once
#include <QString>

// The settings of the system, in orvanta.ini of the installation folder.
// A missing file or key gives the built-in default.
namespace Settings {
QString bankPassword();        // never logged or shown
QString updateBaseAddress();
int updateTimeoutSeconds();   // time limit of the update manifest's fetch
QString flashInstallerAddress();
QString vendorSiteAddress();
QString vendorNewsAddress();
QString chatAddress();
int questionOpenTimeoutSeconds();  // bound of the wait for a question program

QString filePath();
void writeDefaultsIfMissing(const QString& path);
}
