// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillmoor {

void installTranslations(QCoreApplication& application, const QString& directory)
{
    const QLocale locale;
    // Owned by the application, so that they last as long as the texts they give.
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    // The plural forms of the texts' own language, which any language without its own falls
    // back to: installed first, so that the locale's translation comes before it.
    auto* plurals = new QTranslator(&application);
    if (plurals->load(QStringLiteral("quillmoor_en"), directory)) {
        QCoreApplication::installTranslator(plurals);
    }
    auto* program = new QTranslator(&application);
    if (program->load(locale, QStringLiteral("quillmoor"), QStringLiteral("_"), directory)) {
        QCoreApplication::installTranslator(program);
    }
}

QString installedTranslationsDirectory()
{
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/quillmoor/translations");
}

} // namespace quillmoor
