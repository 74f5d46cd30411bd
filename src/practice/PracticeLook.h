#pragma once
#include <QColor>
#include <QFont>

class ImageArea;
class QPushButton;
class QRect;
class QTreeWidget;
class QWidget;

// Fonts and colours of the guided-practice forms. The designed faces are not
// on Debian: Tahoma becomes Noto Sans CJK SC (one face for the Chinese and the
// Latin letters of a line, as a clear sans like Tahoma), 宋体 Noto Serif CJK,
// 楷体 AR PL UKai.
namespace PracticeLook {
QFont tahoma(int pixelSize, bool bold = false);
QFont song(int pixelSize, bool bold = false);

inline const QColor kSkyBlue{166, 202, 240};
inline const QColor kGrey{128, 128, 128};
inline const QColor kBlue{0, 0, 255};

// A plain panel filled with one colour.
void fill(QWidget* widget, const QColor& colour);
// The report view of the question lists: grid lines, whole-row selection,
// read-only, 13-pixel face, the columns "题号" (the list's default width),
// "要求", "状态" (centred; the rest of the list when statusWidth is 0).
inline constexpr int kNumberWidth = 50;
void styleQuestionList(QTreeWidget* list, int requirementWidth, int statusWidth);
// A button of the forms' sky-blue bars: bold 13-pixel face, hand cursor.
QPushButton* barButton(QWidget* bar, const char* name, const QString& text, const QRect& geometry);
// A transparent link area over the side artwork that opens the vendor's web site.
ImageArea* vendorLink(QWidget* parent, const QString& name, const QRect& geometry);
}
