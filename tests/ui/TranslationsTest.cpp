// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteWindow.h"
#include "Translations.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include <memory>

// The windows in each language: every caption whole in its box, at the scale the test runs at
// (QT_SCALE_FACTOR), and every text a person sees given by the translations.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void mnemonicsAreUniqueInEachWindow_data();
    void mnemonicsAreUniqueInEachWindow();
    void everyVisibleTextGoesThroughTranslation();
};

namespace {

// A language that no one speaks: every text accented and about 40 % longer, in brackets, so that
// a text that does not go through translation shows at once.
class PseudoTranslator final : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        QString text = QStringLiteral("[");
        for (const QChar c : QString::fromUtf8(source)) {
            switch (c.unicode()) {
            case 'a':
                text += QChar(0xE1);
                break;
            case 'e':
                text += QChar(0xE9);
                break;
            case 'o':
                text += QChar(0xF6);
                break;
            case 'u':
                text += QChar(0xFC);
                break;
            default:
                text += c;
            }
        }
        const int longer = QString::fromUtf8(source).size() * 4 / 10;
        return text + QString(longer, QChar(0x2026)) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

// Every control of a window that shows a caption of its own (Qt's own parts of a menu bar, named
// qt_..., and hidden ones aside).
QList<QWidget*> captioned(QWidget& window)
{
    QList<QWidget*> widgets;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().startsWith(QLatin1String("qt_")) ||
            !widget->isVisibleTo(&window)) {
            continue;
        }
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
            widgets << widget;
        }
    }
    return widgets;
}

QString captionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return qobject_cast<const QAbstractButton*>(widget)->text();
}

// Whether the caption is whole in the room its widget's style gives it.
bool fits(QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    // A mnemonic's "&" is drawn as the underline of its letter, not as a character.
    QString text = captionOf(widget);
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->pixmap().isNull() == false || text.isEmpty()) {
            return true;
        }
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            return metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text)
                       .height() <= room.height();
        }
        return metrics.horizontalAdvance(text) <= room.width();
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const bool checkBox = qobject_cast<QCheckBox*>(button) != nullptr;
    const QRect room = button->style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    return metrics.horizontalAdvance(text) <= room.width();
}

// No caption runs over another control or out of its window.
bool overlapsAnother(QWidget* widget)
{
    if (!widget->parentWidget()->rect().contains(widget->geometry())) {
        return true;
    }
    for (QWidget* other :
         widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != widget && other->isVisibleTo(widget->window()) &&
            other->geometry().intersects(widget->geometry())) {
            return true;
        }
    }
    return false;
}

// The texts whose "&" letter is the same as another's: Alt and that letter would reach only one.
QStringList sharingAMnemonic(const QStringList& texts)
{
    QList<QKeySequence> seen;
    QStringList sharing;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            continue;
        }
        if (seen.contains(key)) {
            sharing << text;
        }
        seen << key;
    }
    return sharing;
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("Spanish") << QStringLiteral("es");
}

// The window's translations of a language, none for English.
bool install(QTranslator& translator, const QString& language)
{
    return language.isEmpty() || (translator.load(QStringLiteral("quillmoor_") + language,
                                                  QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)) &&
                                  QCoreApplication::installTranslator(&translator));
}

} // namespace

void TranslationsTest::captionsFitTheirBoxes_data()
{
    addLanguages();
}

void TranslationsTest::captionsFitTheirBoxes()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(install(translator, language));
    quillmoor::TForm1 form;
    quillmoor::TAboutBox about(&form);
    quillmoor::SiteWindow site;
    // The site window's layouts give each control its room once it is shown.
    site.show();
    QVERIFY(QTest::qWaitForWindowExposed(&site));
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about),
                            static_cast<QWidget*>(&site)}) {
        for (QWidget* widget : captioned(*window)) {
            QVERIFY2(fits(widget),
                     qPrintable(widget->objectName() + QStringLiteral(": ") + captionOf(widget)));
            QVERIFY2(!overlapsAnother(widget), qPrintable(widget->objectName()));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

void TranslationsTest::mnemonicsAreUniqueInEachWindow_data()
{
    addLanguages();
}

// No two controls of a window, no two menus of its menu bar and no two items of one menu share a
// mnemonic, in any language.
void TranslationsTest::mnemonicsAreUniqueInEachWindow()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(install(translator, language));
    quillmoor::TForm1 form;
    quillmoor::TAboutBox about(&form);
    quillmoor::SiteWindow site;
    // The site window's layouts give each control its room once it is shown.
    site.show();
    QVERIFY(QTest::qWaitForWindowExposed(&site));
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about),
                            static_cast<QWidget*>(&site)}) {
        QStringList controls;
        for (QWidget* widget : captioned(*window)) {
            controls << captionOf(widget);
        }
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            for (const QAction* menu : bar->actions()) {
                controls << menu->text();
            }
        }
        QVERIFY2(sharingAMnemonic(controls).isEmpty(),
                 qPrintable(sharingAMnemonic(controls).join(QStringLiteral(", "))));
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            QStringList items;
            for (const QAction* action : menu->actions()) {
                items << action->text();
            }
            QVERIFY2(sharingAMnemonic(items).isEmpty(),
                     qPrintable(sharingAMnemonic(items).join(QStringLiteral(", "))));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

// In the pseudo-language every caption, menu, action and accessible name reads as translated,
// but the program's name and its web address, which are no words of a language.
void TranslationsTest::everyVisibleTextGoesThroughTranslation()
{
    PseudoTranslator pseudo;
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    quillmoor::TForm1 form;
    quillmoor::TAboutBox about(&form);
    quillmoor::SiteWindow site;
    // The site window's layouts give each control its room once it is shown.
    site.show();
    QVERIFY(QTest::qWaitForWindowExposed(&site));
    const QStringList names = {QStringLiteral("Quillmoor"),
                               QStringLiteral("https://quillmoor.example.org/")};
    QStringList texts;
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about),
                            static_cast<QWidget*>(&site)}) {
        texts << window->windowTitle();
        for (QWidget* widget : captioned(*window)) {
            texts << captionOf(widget);
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            texts << widget->accessibleName();
        }
        for (const QAction* action : window->findChildren<QAction*>()) {
            texts << action->text();
        }
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            texts << menu->title();
        }
    }
    for (const QString& text : texts) {
        if (!text.isEmpty() && !names.contains(text)) {
            QVERIFY2(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')),
                     qPrintable(text));
        }
    }
    QCoreApplication::removeTranslator(&pseudo);
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
