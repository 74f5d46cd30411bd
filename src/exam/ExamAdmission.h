#pragma once
#include "exam/FullScreenForm.h"

class ImageArea;
class QLabel;
class QLineEdit;
class QWidget;

// The admission "进入考场" (design form Tmnks1): seat number and the
// 18-character identity number; 登 录 leads to the question transfer.
class ExamAdmission : public FullScreenForm {
    Q_OBJECT
public:
    // paperLine: the catalogue line the candidate selected.
    explicit ExamAdmission(const QString& paperLine, QWidget* parent = nullptr);

    void login();     // Label1, or Enter in Edit2
    void leave();     // Label2

    QString paperLine() const { return m_paperLine; }

    QWidget* Panel1 = nullptr;        // the admission screen, centred
    QLabel* Image1 = nullptr;         // its picture
    QLineEdit* Edit1 = nullptr;       // seat number
    QLineEdit* Edit2 = nullptr;       // identity number
    ImageArea* Label1 = nullptr;      // over the picture button 登 录
    ImageArea* Label2 = nullptr;      // over the picture button 退 出

    static constexpr int kIdentityLength = 18;

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_paperLine;
};
