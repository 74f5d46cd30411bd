#pragma once
#include <QLabel>

// A picture that answers the pointer: the picture buttons and hover areas of
// the borderless forms.
class ImageArea : public QLabel {
    Q_OBJECT
public:
    explicit ImageArea(QWidget* parent = nullptr);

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
