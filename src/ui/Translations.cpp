/*
 * Installs Qt's own Chinese texts in the application, or drops the translator when loading fails.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>


void useToolkitTranslation()
{
    static bool done = false;
    // A call before the application object exists leaves done unset, so a later one still works.
    if (done || !QCoreApplication::instance())
        return;
    done = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

