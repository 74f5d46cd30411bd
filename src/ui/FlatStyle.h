#pragma once
#include <QProxyStyle>

// The trainer's look of scroll bars and list headers: flat (plain colours, no
// gradients), as the report lists of the forms are specified. Everything else
// is the toolkit's own style. Plain fills also keep the painting of these
// controls on the interface thread: the toolkit hands gradient fills of some
// size to its worker threads and waits for them.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
