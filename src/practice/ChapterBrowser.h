#pragma once
#include "app/PendingModule.h"

class QLabel;

// The chapter browser of guided practice.
class Tsbsjx : public PendingModule {
    Q_OBJECT
public:
    explicit Tsbsjx(QWidget* parent = nullptr);
    QLabel* Image2 = nullptr;   // title strip above the chapter list
};
