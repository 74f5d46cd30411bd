#pragma once
#include <QDialog>
#include <QWidget>

// Forms and dialogs created at start are mostly shown much later or never:
// they build their controls (build()) just before their first showing. The
// message-box layer asks for them too, before a test answers a dialog
// without showing it.
class BuiltOnShow {
public:
    virtual ~BuiltOnShow() = default;
    virtual void ensureBuilt() = 0;
};

template <typename Base>
class BuiltOnFirstShow : public Base, public BuiltOnShow {
public:
    using Base::Base;

    void setVisible(bool visible) override
    {
        if (visible)
            ensureBuilt();
        Base::setVisible(visible);
    }
    void ensureBuilt() override
    {
        if (m_built)
            return;
        m_built = true;
        build();
    }

protected:
    virtual void build() {}

private:
    bool m_built = false;
};

using LazyDialog = BuiltOnFirstShow<QDialog>;
