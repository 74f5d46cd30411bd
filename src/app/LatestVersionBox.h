#pragma once
#include <QDialog>

// The box saying that the installed version is the latest.
class LatestVersionBox : public QDialog {
    Q_OBJECT
public:
    explicit LatestVersionBox(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("LatestVersionBox")); }
};
