// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QString>

class QCoreApplication;

namespace quillmoor {

// The window's texts in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them), and Qt's own texts (its dialogs' buttons, the line edit's menu) with them: the
// program's translations from directory, Qt's from where Qt keeps them. In the C locale, or a
// language without a translation, every text stays English.
void installTranslations(QCoreApplication& application, const QString& directory);

// Where an installed program finds its translations: share/quillmoor/translations under its
// prefix, beside bin/; a build finds them at the same place under its build folder.
QString installedTranslationsDirectory();

} // namespace quillmoor
