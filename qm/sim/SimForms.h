#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

// Small builders shared by the simulations, so every
// dialog names its controls the same way (object name and accessible name).
namespace SimForms {
QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text = {});
QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, const QString& current = {});
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, bool checked = false);
QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max, int value);
QPushButton* button(QWidget* parent, const char* name, const QString& text);
// A label that names a field: its mnemonic ("电话号码(&P):") is underlined and
// Alt+letter takes the keyboard to the field.
QLabel* label(QWidget* parent, const QString& text, QWidget* field);
// 确定 (object name OK) and 取消 (Cancel), wired to accept and reject; `accept`
// replaces accept when the dialog checks its fields first.
QDialogButtonBox* okCancel(QDialog* dialog, std::function<void()> accept = {});
// A 是/否 question with named buttons (ConfirmYes, ConfirmNo).
bool confirm(const QString& text, QWidget* parent);
bool validAddress(const QString& address);
// The frame of a simulated application inside a task: a blue caption bar
// (object name Caption) over `window`, the caption following its title.
QLabel* frameWithCaption(QWidget* task, QWidget* window);
}
