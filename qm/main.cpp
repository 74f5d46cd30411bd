// The question program: started as <install>/qmti/Internet<th>/qm with no
// arguments, it shows the simulated application of question th and reports
// to the trainer through the question bank.
#include "LaunchPath.h"
#include "QuestionProgram.h"
#include "ui/MessageBox.h"
#include "bank/BankError.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <cstdio>

namespace {
// What escapes an event handler is shown, and the program goes on.
class QmApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const BankError& e) {
            show(e.message());
        } catch (const std::exception& e) {
            show(QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

private:
    static void show(const QString& message)
    {
        std::fprintf(stderr, "qm: %s\n", message.toLocal8Bit().constData());
        MessageBox::error(message);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    const QString argv0 = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    QmApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSizeF(9.5);
    QApplication::setFont(font);

    const LaunchPath launch = parseLaunchPath(argv0, QDir::currentPath());
    if (!launch.ok) {
        std::fprintf(stderr, "qm: %s\n",
                     QStringLiteral("请通过题目文件夹 qmti/Internet<题号>/qm 启动本程序。").toLocal8Bit().constData());
        return 2;
    }
    QuestionProgram program(launch);
    if (const int rc = program.start())
        return rc;
    useToolkitTranslation();
    return app.exec();
}
