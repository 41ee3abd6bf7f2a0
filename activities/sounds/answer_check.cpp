/*
 * Checks a typed answer whatever its letter case, then praises or asks for another try.
 */
#include "answer_check.h"

namespace velurio {

QString capitalised(const QString& text)
{
    // Mapping single code points keeps their number: "ñu" becomes "ÑU".
    QList<uint> codePoints = text.toUcs4();
    for (uint& codePoint : codePoints)
        codePoint = QChar::toUpper(codePoint);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), codePoints.size());
}

void checkTypedAnswer(QString& typedAnswer, const TextBox& text, const QString& expected, Label& feedback,
                      const QString& praise)
{
    typedAnswer = text.text();
    // The typed side alone is capitalised, so expected must come in capitals.
    if (capitalised(typedAnswer) == expected) {
        feedback.hide();
        SuccessBox(praise, QStringLiteral("Sonidos"));
    } else {
        feedback.setCaption(QStringLiteral("No, probá de nuevo."));
    }
}

}  // namespace velurio
