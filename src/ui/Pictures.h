#pragma once
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;

// Pictures of the installation folder's images/ folder. A picture that cannot
// be loaded raises an error naming the file, which ends the handler.
namespace Pictures {
QPixmap load(const QString& fileName);
void show(QLabel* label, const QString& fileName);
void clear(QLabel* label);

// The picture triple of a button: stem.png normal, stem1.png selected and
// pressed, stem2.png hover.
struct Triple {
    QString stem;
    QString normal() const { return stem + QStringLiteral(".png"); }
    QString selected() const { return stem + QStringLiteral("1.png"); }
    QString hover() const { return stem + QStringLiteral("2.png"); }
};
}
