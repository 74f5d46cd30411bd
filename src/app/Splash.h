#pragma once
#include <QWidget>

class QTimer;

// The splash form (design form Tjsct): created hidden, plays the start sound, closes itself after 15 s.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);
    QTimer* Timer1 = nullptr;   // closes the form 15 s after its creation
};
