#pragma once
#include <QString>

// The settings of the system, in orvanta.ini of the installation folder.
// A missing file or key gives the built-in default.
namespace Settings {
QString bankPassword();        // never logged or shown
QString updateBaseAddress();
int updateTimeoutSeconds();   // time limit of the update manifest's fetch
int updateOverallTimeoutSeconds();   // time limit of a whole run of the updater
QString updatePublicKey();     // minisign public key that signs the updates' file lists
QString flashInstallerAddress();
QString vendorSiteAddress();
QString vendorNewsAddress();
QString chatAddress();
int questionOpenTimeoutSeconds();  // bound of the wait for a question program
// A portable installation keeps the bank and every file the trainer writes in
// itself (one learner); any other is shared (see LearnerData).
bool portableInstallation();

QString filePath();
void writeDefaultsIfMissing(const QString& path);
}
