#pragma once
#include <QWidget>

class QTimer;

// The splash form: created hidden, plays the start sound, closes itself after 15 s.
class Tjsct : public QWidget {
    Q_OBJECT
public:
    explicit Tjsct(QWidget* parent = nullptr);
    QTimer* Timer1 = nullptr;
};
