#pragma once
#include <QLabel>

// A picture that answers the pointer: the picture buttons, link areas and
// hover areas of the borderless forms. Give it the words of its picture as
// its accessible name: one that is pressed (has a `clicked` receiver) is a
// button to screen readers and desktop automation, which can also press it.
class ImageArea : public QLabel {
    Q_OBJECT
public:
    explicit ImageArea(QWidget* parent = nullptr);

    bool pressable() const;   // something listens to `clicked`
    void click();             // as a press and release of the left button over it

signals:
    void entered();
    void left();
    void pressed(Qt::MouseButton button);
    void released();
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
