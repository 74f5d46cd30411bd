#pragma once
#include <QDialog>

// A dialog that builds its controls when first shown. The message-box layer
// asks for them before a test answers the dialog without showing it.
class BuiltOnShow {
public:
    virtual ~BuiltOnShow() = default;
    virtual void ensureBuilt() = 0;
};

// The long-lived dialogs are created at start and most are shown much later
// or never: they build their controls (build()) just before the first showing.
class LazyDialog : public QDialog, public BuiltOnShow {
public:
    using QDialog::QDialog;

    void setVisible(bool visible) override
    {
        if (visible)
            ensureBuilt();
        QDialog::setVisible(visible);
    }
    void ensureBuilt() override
    {
        if (m_built)
            return;
        m_built = true;
        build();
    }

protected:
    virtual void build() = 0;

private:
    bool m_built = false;
};
