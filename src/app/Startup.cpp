#include "app/Startup.h"

#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "bank/LearnerData.h"
#include "platform/SingleInstance.h"
#include "ui/MessageBox.h"
#include "ui/Errors.h"
#include "ui/Translations.h"

#include <QTimer>
#include <QWindow>

namespace {
// Runs work once window has been exposed (and so painted) for the first time.
class FirstExposure : public QObject {
public:
    FirstExposure(QWidget* window, std::function<void()> work) : QObject(window), m_window(window), m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched == m_window->windowHandle() && m_window->windowHandle()->isExposed()) {
            qApp->removeEventFilter(this);
            // Handling the exposure paints the window; this runs after that.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_work;
};
}  // namespace

int runTrainer(OrvantaApplication& app, std::function<void()> whenShown)
{
    // A second copy ends here, silently, before any window exists.
    if (!SingleInstance::acquire())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        useToolkitTranslation();
        // The learner's bank is ready before any form opens it.
        const QString notice = LearnerData::prepare();
        if (!notice.isEmpty())
            MessageBox::warning(notice);
        Forms::createAll();
        if (whenShown)
            new FirstExposure(Forms::main, [fn = std::move(whenShown)] {
                fn();
                qApp->exit(0);
            });
        Forms::main->show();
        return app.exec();
    } catch (const std::exception& e) {
        Errors::show(Errors::messageOf(e));
        return 1;
    }
}
