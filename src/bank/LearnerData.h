#pragma once
#include <QString>

// Where the learner's bank and every file the trainer writes (tmp.ini and the
// like) live. The trainer and every question program find the bank here, so
// both always use the same file.
//
// A portable installation ([Install] Portable=1 in its orvanta.ini: the staged
// build folder) belongs to one learner and keeps everything in place, as the
// installation folder. Any other installation is shared by the learners of the
// machine: each learner's files live in the learner's data folder,
// $XDG_DATA_HOME/orvanta/ (~/.local/share/orvanta/ without it), whether or not
// the installation folder happens to be writable; its bank starts as a copy of
// the installation's shipped bank.
namespace LearnerData {
bool portable();
QString folder();                        // with trailing slash
QString file(const QString& relative);   // folder() + relative
QString bankPath();                      // the bank of the trainer and the question programs
QString shippedBankPath();               // the installation's own bank

// Makes a shared installation's learner folder ready before the trainer opens
// the bank: at the learner's first start the shipped bank is copied there;
// after the installation brought a different shipped bank (a newer package),
// its questions, texts and papers are merged into the learner's bank, which
// keeps the learner's own columns and tables. Nothing to do for a portable
// installation. A merge that fails leaves the learner's bank as it was and
// returns what to tell the learner (empty when all went well); no learner
// bank at all throws BankError.
QString prepare();
}
