#pragma once
#include <QDialog>

// The prompt shown when lessons cannot be played.
class TTzts : public QDialog {
    Q_OBJECT
public:
    explicit TTzts(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("TTzts")); }
};
