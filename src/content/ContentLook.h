#pragma once
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

// The common look of the list-and-page modules: left list column, sky-blue
// bars, bar buttons.
namespace ContentLook {
void styleList(QListWidget* list);
void styleBar(QWidget* bar);          // sky blue, like the trainer's other bars
void styleButton(QPushButton* button);
void styleBarLabel(QLabel* label);    // blue, bold
// A picture of the list column; while the picture is not installed the
// column shows its title drawn in the same colours instead.
void showColumnPicture(QLabel* label, const QString& fileName, const QString& title);
}
