#include "start_up.h"

#include "screen_registry.h"
#include "screen_model/program.h"
#include "screen_model/screen.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velurio {

void loadDesktopLanguage(const QLocale& locale)
{
    // So that the praise box's buttons read "Aceptar" and "Cancelar" on a Spanish desktop.
    auto* translator = new QTranslator(qApp);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

void substituteFonts()
{
    // The screens name their fonts as designed; free look-alikes stand in where those are missing.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QFont::insertSubstitutions(QStringLiteral("Bodoni MT Black"), {QStringLiteral("Old Standard TT"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
}

}  // namespace

void startUp()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // The screens are fixed tables laid out from the left: a right-to-left desktop language
    // must not mirror them.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Every move of the pointer counts: a quick sweep must leave the caption of the last
    // activity it passed over, so queued moves are not merged.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    loadDesktopLanguage(QLocale::system());
    substituteFonts();
    Program::setFactory(createScreen);
}

}  // namespace velurio
