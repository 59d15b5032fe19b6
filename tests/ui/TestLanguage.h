// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace quillmoor::testing {

// The language the window tests run in: English, or the one that QUILLMOOR_TEST_LANGUAGE names
// (ctest runs each window test once in German), whose translation is installed before any
// window is made, over English's plural forms as the program installs them.
inline bool installTestLanguage()
{
    // The plural forms of English, which the program installs first whatever its language.
    static QTranslator plurals;
    if (!plurals.load(QStringLiteral("quillmoor_en"), QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)) ||
        !QCoreApplication::installTranslator(&plurals)) {
        return false;
    }
    const QString language = qEnvironmentVariable("QUILLMOOR_TEST_LANGUAGE");
    if (language.isEmpty()) {
        return true;
    }
    static QTranslator translator;
    return translator.load(QStringLiteral("quillmoor_") + language,
                           QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)) &&
           QCoreApplication::installTranslator(&translator);
}

inline bool inEnglish()
{
    return qEnvironmentVariable("QUILLMOOR_TEST_LANGUAGE").isEmpty();
}

// A text of the window as the language of the run shows it.
inline QString shown(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english);
}

} // namespace quillmoor::testing
