#pragma once
#include <QString>

// Answers the learner types (mail subjects and bodies, names, keywords) are
// compared as a reader would: full- and half-width punctuation count as the
// same, and blanks around the text do not count. With only the English input
// method a learner cannot type "！" or "，", yet means them.
namespace FreeText {
QString normalized(const QString& text);
bool same(const QString& typed, const QString& wanted);
bool contains(const QString& typed, const QString& wanted);   // wanted occurs in typed
}
