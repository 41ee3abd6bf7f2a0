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
    loadDesktopLanguage(QLocale::system());
    substituteFonts();
    Program::setFactory(createScreen);
}

}  // namespace velurio
