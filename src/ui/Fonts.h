#pragma once
#include <QFont>
#include <QStringList>

// The faces the forms draw their texts in: the design's Windows faces are
// stood in for by the installed CJK faces, asked for by family list.
namespace Fonts {
QFont face(const QStringList& families, int pixelSize, bool bold = false);
QFont sans(int pixelSize, bool bold = false);    // Tahoma, MS Sans Serif
QFont serif(int pixelSize, bool bold = false);   // 宋体
}
