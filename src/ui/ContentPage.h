#pragma once
#include <QString>

class QWidget;
class HtmlView;

// The content page: the template "qm.html" with one wy fragment inserted at
// the end of its body. Every list-and-page module shows its texts this way.
namespace ContentPage {

// An HTML view for a module form; create it when the form is first shown,
// since the first view loads and starts the browser engine. Throws
// std::runtime_error when the engine cannot be loaded.
HtmlView* createView(QWidget* parent, const QString& objectName);
// The same for a form that can go on without its pages: when the engine
// cannot be loaded the error box says so and the result is nullptr.
HtmlView* createViewOrReport(QWidget* parent, const QString& objectName);

// Loads the template afresh into view and, once the new document is at least
// interactive, inserts wy (nothing for an empty wy). Paints go on meanwhile;
// user input waits until the page is there. Throws std::runtime_error when
// the page does not become ready within timeoutMs().
void show(HtmlView* view, const QString& wy);

// The bound of the wait, in milliseconds.
int timeoutMs();
void setTimeoutMs(int ms);

// wy as a JavaScript string literal.
QString jsString(const QString& text);
}
