#pragma once
#include <QWidget>

// A borderless module form that the main window places into its module panel.
// The panel is a stack: showing raises the form; its on-show step runs when it
// becomes visible, not when it is merely raised again.
class ModuleForm : public QWidget {
    Q_OBJECT
public:
    explicit ModuleForm(QWidget* parent = nullptr);
    void showInPanel(QWidget* panel);
    void setVisible(bool visible) override;

protected:
    // The form's controls, built just before it is first shown: the modules
    // are created at start, most are shown much later or never.
    virtual void build() {}
    virtual void formShow() {}    // the form's on-show step
    virtual void formClose() {}   // the form's close step
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_built = false;
};
