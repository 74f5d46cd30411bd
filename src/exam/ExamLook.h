#pragma once
#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// Fonts and colours of the mock exam's forms. The designed faces are not on
// Debian: Tahoma and MS Sans Serif become Noto Sans CJK SC, 宋体 and 新宋体
// Noto Serif CJK SC, 楷体 and 仿宋 AR PL UKai.
namespace ExamLook {
QFont sans(int pixelSize, bool bold = false);     // Tahoma, MS Sans Serif
QFont song(int pixelSize, bool bold = false);     // 宋体, 新宋体
QFont kai(int pixelSize, bool bold = false);      // 楷体_GB2312, 仿宋_GB2312

inline const QColor kSkyBlue{166, 202, 240};
inline const QColor kMoneyGreen{192, 220, 192};
inline const QColor kGreen{0, 128, 0};

void fill(QWidget* widget, const QColor& colour);

// A label that shows the value of a caption (drawn in a picture beside it,
// or left unsaid): shows value; a screen reader finds the caption as its
// name and the value as its description.
void showValue(QLabel* label, const QString& caption, const QString& value);
}
