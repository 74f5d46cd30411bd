#pragma once
#include "ui/BuiltOnShow.h"

#include <QRect>

class QScreen;

// A form of the exam chain: borderless, covering the whole screen the main
// window is on (also under a window manager), shown modally. The candidate
// cannot close it: Esc, Alt+F4 and a window manager's close request are
// refused; the form ends only through finish().
class FullScreenForm : public LazyDialog {
    Q_OBJECT
public:
    explicit FullScreenForm(QWidget* parent = nullptr);

    // Ends the form's modal run (when control returns to it) and hides it.
    void finish(int result = QDialog::Accepted);

    // The screen the exam runs on, and its size for the placement formulas.
    static QScreen* examScreen();
    static QRect screenGeometry();

    void reject() override {}   // Esc

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_finishing = false;
};
