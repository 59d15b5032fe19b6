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
